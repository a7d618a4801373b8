#!/usr/bin/env bash
# determinism.sh ROLLQUEST [WORK_DIR]
# Ten identical headless runs through menu -> level -> menu (result, home) -> level selection ->
# level, each in a fresh data folder, must write byte-identical reports, and both levels must
# really have been played. Some runs make
# every scene read slow (as a busy machine would): a switch that followed the reader instead of the
# frame clock shows up as a difference.
set -u
game=$1
work=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
input=$here/menu_two_levels.input
if [ -z "$work" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
rm -rf "$work"
mkdir -p "$work"

runs=10
delays=(0 0 35 0 80 0 10 0 150 0)  # milliseconds per scene read
pids=()
for i in $(seq 0 $((runs - 1))); do
  mkdir -p "$work/data$i"
  RQ_TEST_SCENE_READ_DELAY_MS=${delays[$i]} "$game" --headless --scene 0 --frames 1600 --input "$input" \
    --data-dir "$work/data$i" --report "$work/report$i.json" >"$work/log$i" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "run $i failed:"
    tail -n 20 "$work/log$i"
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1

python3 - "$work/report0.json" <<'EOF' || exit 1
import json, sys
r = json.load(open(sys.argv[1]))
ends = [e for e in r["events"] if e["event"] == "Game_End"]
menus = [s for s in r["scenes"] if s["name"] == "Menu"]
games = [s for s in r["scenes"] if s["name"] == "Game"]
problems = []
if [e["payload"] for e in ends] != [True, True]:
    problems.append("expected two won levels, got Game_End payloads %s" % [e["payload"] for e in ends])
if len(games) != 2 or len(menus) != 4:
    problems.append("expected menu, game, menu, menu, game, menu; scenes were %s" % [s["name"] for s in r["scenes"]])
if r["coins"] <= 0:
    problems.append("no coins at the end")
for p in problems:
    print("report 0:", p)
sys.exit(1 if problems else 0)
EOF

for i in $(seq 1 $((runs - 1))); do
  if ! cmp -s "$work/report0.json" "$work/report$i.json"; then
    echo "report $i (scene reads slowed by ${delays[$i]} ms) differs from report 0:"
    diff -u "$work/report0.json" "$work/report$i.json" | head -n 40
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1
echo "ten identical reports of two won levels"
