#!/usr/bin/env bash
# A second instance on a data folder in use is turned away (exit code 7, the folder named) before
# it loads or saves anything; the save inspector only reads, so it needs no lock.
set -u
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# flock(1) holds the same lock a running instance holds, for as long as its command runs.
out=$(flock -o "$data/rollquest.lock" "$game" --headless --frames 10 --data-dir "$data" 2>&1)
code=$?
[ "$code" -eq 7 ] || { echo "second instance exited $code, not 7: $out"; exit 1; }
grep -qF "rollquest: another rollquest is using the data folder $data" <<<"$out" || { echo "no clear message: $out"; exit 1; }
[ ! -e "$data/Game.DataMain" ] || { echo "the refused instance saved"; exit 1; }
flock -o "$data/rollquest.lock" "$game" --dump-save --data-dir "$data" >/dev/null 2>&1 || { echo "the inspector waited for the lock"; exit 1; }
"$game" --headless --frames 10 --data-dir "$data" >/dev/null 2>&1 || { echo "a lone instance failed"; exit 1; }
[ -s "$data/Game.DataMain" ] || { echo "a lone instance did not save"; exit 1; }
echo "data folder lock ok"
