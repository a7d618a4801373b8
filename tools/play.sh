#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
rq_install_packages
rq_build play
exec "$ROOT/build/play/app/rollquest" "$@"
