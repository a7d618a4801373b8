#!/usr/bin/env bash
# Frame pacing and drawing of a real windowed run: plays level N with its recorded input script in
# a 1280x720 virtual display (software OpenGL) and prints the frame statistics the game logs at
# exit: the rate held, frame-time p50/p99, the work a frame took, triangles sent a frame and how
# many of them lay wholly off the screen.
#
#   bash tools/perf/frame_stats.sh [GAME] [LEVEL] [more game flags...]
#   bash tools/perf/frame_stats.sh build/play/app/rollquest 1
#   ROLLQUEST_CULLING=off bash tools/perf/frame_stats.sh build/play/app/rollquest 1   # everything drawn
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:-$root/build/play/app/rollquest}
level=${2:-1}
shift $(( $# < 2 ? $# : 2 ))
input=$root/tests/levels/level_$(printf %03d "$level").input
[ -x "$game" ] || { echo "frame_stats: no game binary at $game (build it, or pass its path)" >&2; exit 2; }
[ -f "$input" ] || { echo "frame_stats: no recorded script $input" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
log=$data/run.log
ROLLQUEST_FRAME_STATS=1 xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --level "$level" --input "$input" --data-dir "$data/save" "$@" >"$log" 2>&1 || {
    cat "$log" >&2
    echo "frame_stats: the run failed" >&2
    exit 1
}
grep "frame stats" "$log" || { cat "$log" >&2; echo "frame_stats: the game printed no statistics" >&2; exit 1; }
