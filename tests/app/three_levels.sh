#!/usr/bin/env bash
# three_levels.sh ROLLQUEST
# A new player's first three levels through the interface only (three_levels.input: Next on the
# result screen, then Home, the level selection, a locked button and an unlocked one): each run
# must start the level its button named and be won with three stars, and the locked button must
# start nothing. Then a restart: the saved progress (current level, unlocks, star grades) must be
# what the runs left, and the game started again must offer the next level on its Play button.
set -u
game=$1
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../levels/check_report.py
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT

"$game" --headless --until menu --max-seconds 90 --input "$here/three_levels.input" --data-dir "$W/data" \
  --report "$W/play.json" >"$W/play.log" 2>&1 || { echo "FAIL: the three-level run exited $?"; tail -n 20 "$W/play.log"; exit 1; }
# Exactly these runs: a locked button that started its level would add a fourth.
python3 "$check" "$W/play.json" runs=0:win,1:win,2:win runs-min-stars=3 || exit 1

"$game" --dump-save --data-dir "$W/data" >"$W/save.json" 2>"$W/dump.log" || { echo "FAIL: --dump-save"; cat "$W/dump.log"; exit 1; }
python3 - "$W/save.json" <<'EOF2' || exit 1
import json, sys
main = json.load(open(sys.argv[1]))["Game.DataMain"]
levels = main["_levelDatas"]
want = {  # level: (unlocked, completed, stars)
    "0": (True, True, 3), "1": (True, True, 3), "2": (True, True, 3),
    "3": (True, False, 0), "4": (False, False, 0), "5": (False, False, 0)}
problems = []
if main["_levelIndex"] != 2:
    problems.append("LevelIndex is %s, expected 2 (the last level played)" % main["_levelIndex"])
for k, (unlocked, completed, stars) in want.items():
    got = levels.get(k, {})
    g = (got.get("_isUnlocked", False), got.get("_isCompleted", False), got.get("_starGrade", 0))
    if g != (unlocked, completed, stars):
        problems.append("level %s: (unlocked, completed, stars) = %s, expected %s" % (k, g, (unlocked, completed, stars)))
for p in problems:
    print("FAIL: saved progress:", p)
sys.exit(1 if problems else 0)
EOF2

# Started again, the game opens on the menu (not the first-start level), where the daily reward,
# still unclaimed, comes up first: closed, Play starts level 3.
printf '1.50 tap 1115 98\n3.00 tap 640 550\n' >"$W/play_next.input"
"$game" --headless --until menu --max-seconds 6 --input "$W/play_next.input" --data-dir "$W/data" \
  --report "$W/again.json" >"$W/again.log" 2>&1 || { echo "FAIL: the restart exited $?"; tail -n 20 "$W/again.log"; exit 1; }
python3 "$check" "$W/again.json" runs=3:none || { echo "FAIL: Play after the restart did not start level 4"; exit 1; }
echo "three levels played through the interface; progress kept across a restart"
