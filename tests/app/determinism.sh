#!/usr/bin/env bash
# determinism.sh ROLLQUEST [WORK_DIR]
# Ten identical headless runs that play level 0, go back to the menu, tap Play and play level 1 in
# one process (--until menu), each in a fresh data folder, must write byte-identical reports and
# byte-identical saves, and both levels must really have been won. Some runs make every scene read
# slow (as a busy machine would): a switch that followed the reader instead of the frame clock shows
# up as a difference; so does anything that reads the wall clock into a save.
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
  RQ_TEST_SCENE_READ_DELAY_MS=${delays[$i]} "$game" --headless --until menu --max-seconds 120 --input "$input" \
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

python3 "$here/../levels/check_report.py" "$work/report0.json" runs=0:win,1:win runs-min-stars=3 || exit 1
python3 - "$work/report0.json" <<'EOF2' || exit 1
import json, sys
r = json.load(open(sys.argv[1]))
names = [s["name"] for s in r["scenes"]]
if names != ["Menu", "Game", "Menu", "Game", "Menu"]:
    sys.exit("report 0: expected menu, game, menu, game, menu; scenes were %s" % names)
EOF2

# Saves are compared file by file; the lock is the running instance's, not data.
for i in $(seq 1 $((runs - 1))); do
  if ! cmp -s "$work/report0.json" "$work/report$i.json"; then
    echo "report $i (scene reads slowed by ${delays[$i]} ms) differs from report 0:"
    diff -u "$work/report0.json" "$work/report$i.json" | head -n 40
    failed=1
  fi
  saved0=$(cd "$work/data0" && ls -A | grep -vx rollquest.lock)
  saved=$(cd "$work/data$i" && ls -A | grep -vx rollquest.lock)
  if [ "$saved0" != "$saved" ]; then
    echo "data folder $i holds [$saved], data folder 0 [$saved0]"
    failed=1
    continue
  fi
  for f in $saved0; do
    if ! cmp -s "$work/data0/$f" "$work/data$i/$f"; then
      echo "saved $f of run $i differs from run 0:"
      diff <("$game" --dump-save --data-dir "$work/data0" 2>/dev/null) \
           <("$game" --dump-save --data-dir "$work/data$i" 2>/dev/null) | head -n 20
      failed=1
    fi
  done
done
[ "$failed" = 0 ] || exit 1
echo "ten identical reports and saves of two won levels"
