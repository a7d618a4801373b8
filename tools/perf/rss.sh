#!/usr/bin/env bash
# Peak resident memory (VmHWM) of one level run, headless and in a window.
#   bash tools/perf/rss.sh [BUILD_DIR] [LEVEL]      (defaults: build/play, 0)
# Both replay tests/levels/level_NNN.input on a fresh data folder until the level ends; the window
# run plays in real time under Xvfb (1280x720x24, software OpenGL). Prints the two peaks in MiB
# and their difference, as /usr/bin/time -v reports them ("Maximum resident set size").
set -euo pipefail
build=${1:-build/play}
level=${2:-0}
bin=$build/app/rollquest
input=$(dirname "$0")/../../tests/levels/$(printf 'level_%03d.input' "$level")
[[ -x $bin ]] || { echo "no $bin: build first" >&2; exit 1; }
[[ -f $input ]] || { echo "no $input" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
peak() {  # the peak of the game's run, in KiB (time sits inside xvfb-run, so Xvfb is not counted)
  sed -n 's/.*Maximum resident set size (kbytes): //p' "$1"
}
args=(--level "$level" --input "$input" --until end)
/usr/bin/time -v -o "$tmp/h.time" "$bin" --headless "${args[@]}" --data-dir "$tmp/h" > "$tmp/h.out" 2>&1 ||
  { cat "$tmp/h.out" >&2; exit 1; }
xvfb-run -a -s "-screen 0 1280x720x24" /usr/bin/time -v -o "$tmp/w.time" "$bin" "${args[@]}" --data-dir "$tmp/w" \
  > "$tmp/w.out" 2>&1 || { cat "$tmp/w.out" >&2; exit 1; }
h=$(peak "$tmp/h.time")
w=$(peak "$tmp/w.time")
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
echo "level $level peak RSS: headless $(mib "$h") MiB, window $(mib "$w") MiB, difference $(mib $((w - h))) MiB"
