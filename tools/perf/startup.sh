#!/usr/bin/env bash
# Start-up benchmark: how long the game takes to show its first frame in a window.
#   bash tools/perf/startup.sh [BUILD_DIR] [RUNS]      (defaults: build/play, 8)
# Starts the game RUNS times under one Xvfb server (1280x720x24, SDL's OpenGL renderer on the
# software GL driver), each on a fresh data folder so every run is a first launch, and reads the
# line the game logs at its first present ("first frame presented S s after start", timed from the
# moment its libraries load). The first run warms the file cache and is left out; prints each warm
# run and their median, min and max.
set -euo pipefail
build=${1:-build/play}
runs=${2:-8}
bin=$build/app/rollquest
[[ -x $bin ]] || { echo "no $bin: build first" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export RQ_BIN=$bin RQ_TMP=$tmp RQ_RUNS=$runs
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  for ((i = 0; i <= RQ_RUNS; i++)); do
    rm -rf "$RQ_TMP/data"
    "$RQ_BIN" --frames 3 --data-dir "$RQ_TMP/data" 2>&1 | sed -n "s/^first frame presented \([0-9.]*\) s.*/\1/p" >> "$RQ_TMP/times"
  done'
tail -n +2 "$tmp/times" | sort -n > "$tmp/warm"
n=$(wc -l < "$tmp/warm")
[[ $n -gt 0 ]] || { echo "the game logged no first present" >&2; exit 1; }
echo "first present (s), $n warm runs: $(tr '\n' ' ' < "$tmp/warm")"
echo "median $(sed -n "$(( (n + 1) / 2 ))p" "$tmp/warm")  min $(head -1 "$tmp/warm")  max $(tail -1 "$tmp/warm")"
