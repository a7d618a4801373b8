#!/usr/bin/env bash
# menu_runs.sh ROLLQUEST
# Runs that go on past the menu. From a fresh data folder one process plays level 0, is sent back
# to the menu, taps Play and plays level 1 (menu_two_levels.input): with --until menu the report
# lists both runs and the saves hold both results; with --until end it stops at the first return to
# the menu; a script whose last event is the tap that leaves the menu follows it into level 1
# instead of stopping at the menu it is leaving; a --level run stops at the menu it comes back to;
# and a level that cannot be played ends its run when the game scene goes, so the run stops at the
# menu it falls back to.
set -u
game=$1
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../levels/check_report.py
input=$here/menu_two_levels.input
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
sed -E '/^[0-9.]+ +tap /q' "$input" >"$W/to_play.input"  # everything up to the tap on Play
grep -v '^90 ' "$here/../levels/level_000.input" >"$W/level_000.input"  # done once the level is won
# A copy of the content whose level 0 has no finish: it cannot be played.
cp -r "$here/../../assets" "$W/assets"
python3 - "$W/assets/Templates/Levels/Level_000.json" <<'EOF2'
import json, sys
d = json.load(open(sys.argv[1]))
d["children"] = [c for c in d["children"] if c.get("template") != "Level/Finish"]
json.dump(d, open(sys.argv[1], "w"), indent=1)
EOF2

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Each row: name|until|input script (or none)|max seconds|exit code|more flags|checks of the report|where the
# run stopped (menu: on the frame after the last menu load; guard: on --max-seconds).
rows=(
  "two_levels|menu|$input|120|0||runs=0:win,1:win runs-min-stars=3 outcome=win stars=3|menu"
  "first_run_only|end|$input|120|0||runs=0:win outcome=win stars=3|menu"
  "tap_is_last|menu|$W/to_play.input|16|0||runs=0:win,1:none|guard"
  "level_then_menu|menu|$W/level_000.input|60|0|--level 0|runs=0:win outcome=win stars=3|menu"
  "unplayable_level|menu||60|3|--level 0 --assets $W/assets|runs=0:none|menu"
)
for row in "${rows[@]}"; do
  IFS='|' read -r name until script seconds code more checks stop <<<"$row"
  mkdir -p "$W/$name"
  read -r -a extra <<<"$more"
  [ -n "$script" ] && extra+=(--input "$script")
  "$game" --headless --until "$until" --max-seconds "$seconds" --data-dir "$W/$name/data" \
    --report "$W/$name/report.json" "${extra[@]}" >"$W/$name/log" 2>&1
  got=$?
  if [ $got -ne "$code" ]; then
    fail "$name: exit $got, expected $code"; tail -n 20 "$W/$name/log"; continue
  fi
  read -r -a args <<<"$checks"
  python3 "$check" "$W/$name/report.json" "${args[@]}" || fail "$name: report checks"
  python3 - "$W/$name/report.json" "$stop" "$seconds" <<'EOF2' || fail "$name: stopped at the wrong moment"
import json, sys
r, stop, seconds = json.load(open(sys.argv[1])), sys.argv[2], float(sys.argv[3])
last = r["scenes"][-1]
if stop == "menu" and not (last["name"] == "Menu" and r["frames"] == last["frame"] + 1):
    sys.exit("expected to stop on the frame after the menu's load; stopped on frame %d, scenes %s" % (r["frames"], r["scenes"]))
if stop == "guard" and not (last["name"] == "Game" and r["frames"] >= seconds * 60 - 2):
    sys.exit("expected to play on in the game until %g s; stopped on frame %d, scenes %s" % (seconds, r["frames"], r["scenes"]))
EOF2
done

# The checker itself refuses a runs list that is not the report's.
python3 "$check" "$W/two_levels/report.json" runs=0:win >/dev/null && fail "check_report accepted runs=0:win for two runs"

# Both levels' results reached the data folder.
"$game" --dump-save --data-dir "$W/two_levels/data" >"$W/save.json" 2>"$W/save.err" || fail "--dump-save failed"
python3 - "$W/save.json" <<'EOF2' || fail "saved progress"
import json, sys
levels = json.load(open(sys.argv[1]))["Game.DataMain"]["_levelDatas"]
problems = []
for i in ("0", "1"):
    d = levels.get(i, {})
    if not (d.get("_isCompleted") and d.get("_starGrade") == 3):
        problems.append("level %s saved as %s, want completed with three stars" % (i, d))
if not levels.get("2", {}).get("_isUnlocked"):
    problems.append("level 2 is not unlocked")
sys.exit("; ".join(problems) if problems else 0)
EOF2

[ $failed -eq 0 ] && echo "runs past the menu ok"
exit $failed
