#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and runs the whole test suite.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
rq_install_packages
rq_build test
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Every test, and each fuzz target for a fixed number of inputs (tests/fuzz/README.md).
(cd "$ROOT/build/test" && ctest --output-on-failure -j "${RQ_JOBS:-$(nproc 2>/dev/null || echo 2)}" --timeout 600)

# The release build, warnings as errors, linked statically, and one level won by it (assertions
# are compiled out there).
rq_build release
rm -rf "$ROOT/build/release/data"
"$ROOT/build/release/app/rollquest" --headless --level 0 --input "$ROOT/tests/levels/level_000.input" \
  --data-dir "$ROOT/build/release/data" --report "$ROOT/build/release/level_000.json" >/dev/null
python3 "$ROOT/tests/levels/check_report.py" "$ROOT/build/release/level_000.json" outcome=win stars=3
