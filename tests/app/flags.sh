#!/usr/bin/env bash
# The game binary's command line and exit codes. Each row is: the exit code the run must end with,
# a fragment its output must contain (empty: anything), and the command line; @W stands for a
# scratch folder. Refused command lines must be refused before anything runs, so most rows are
# instant; the others run at most a few frames.
set -u
game=$1
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT

# Fixtures: input scripts, a folder that is no assets folder, and one whose first scene is broken.
printf '0 tap 10 10\n1 tap 10 10 abc\n' >"$W/bad.input"
printf '0 tap 10 10 2147483647\n' >"$W/finger.input"
printf '0.5 key p down\n0.6 key p up\n' >"$W/pause.input"
mkdir -p "$W/empty" "$W/broken/Scenes"
echo '{"scenes": ["Menu"]}' >"$W/broken/Scenes/BuildSettings.json"
echo '{ broken' >"$W/broken/Scenes/Menu.json"

rows=(
  # Unknown flags and missing values are refused with the usage text, naming the flag.
  "2|unknown flag --bogus|--bogus --headless --frames 5"
  "2|unexpected argument \"5\"|--headless 5"
  "2|--frames needs a value|--headless --frames"
  "2|--report needs a value|--headless --level 0 --report --frames 5"
  "2|--headless takes no value|--headless=1 --frames 5"
  "2|--level is given twice|--headless --level 0 --level 1"
  "2|--scene and --level cannot be combined|--headless --scene 0 --level 1"
  "2|usage: rollquest|--bogus"
  # Numbers parse completely and lie in range.
  "2|--frames needs a whole number|--headless --frames abc"
  "2|--frames needs a whole number|--headless --frames 5x"
  "2|--level needs a whole number|--headless --level abc"
  "2|--level needs a whole number|--headless --level 2147483648"
  "2|--lives needs a whole number|--headless --level 0 --lives 99999999999"
  "2|--at needs a number|--headless --screenshot @W/a.png --at -1"
  "2|--max-seconds needs a number|--headless --level 0 --max-seconds nan"
  "2|--max-seconds needs a number|--headless --level 0 --max-seconds inf"
  "2|--seed needs a whole number|--headless --seed -5 --frames 5"
  "2|--scene needs a whole number|--headless --scene 1.5"
  "2|--size must look like 1280x720|--headless --size 0x0"
  "2|--size must look like 1280x720|--headless --size 1280"
  "2|--size allows at most 4096|--headless --size 8192x4096"
  "2|--ads must be one of|--headless --ads bogus --frames 5"
  "2|--until must be one of end|--headless --until bogus --frames 5"
  "2|--until is given twice|--headless --until end --until menu --frames 5"
  # Screenshots pair with a time.
  "2|has no --at S after it|--headless --screenshot @W/a.png --frames 5"
  "2|has no --at S after it|--headless --screenshot @W/a.png --screenshot @W/b.png --at 1"
  "2|must follow a --screenshot|--headless --at 1 --frames 5"
  # Input scripts: every number checked, errors name the file and line, a missing file is refused.
  "2|@W/bad.input:2: expected a finger number|--headless --level 0 --input @W/bad.input --frames 5"
  "2|@W/finger.input:1:|--headless --level 0 --input @W/finger.input --frames 5"
  "2|cannot read the input script|--headless --level 0 --input @W/missing.input --frames 5"
  # What the run asks for must exist.
  "5|the levels are 0 to|--headless --level 999 --max-seconds 2"
  "5|no scene 9: the scenes are 0 to 1|--headless --scene 9 --frames 5"
  "6|the assets folder @W/nonexistent does not exist|--headless --assets @W/nonexistent --frames 5"
  "6|no assets found|--headless --assets @W/empty --frames 5"
  "3|Scenes/Menu.json: malformed JSON|--headless --assets @W/broken --frames 5"
  # Output that cannot be written fails the run, and says so.
  "4|cannot write the report @W/no/dir/r.json|--headless --level 0 --frames 5 --report @W/no/dir/r.json"
  "4|cannot write screenshot @W/no/dir/a.png|--headless --level 0 --frames 5 --screenshot @W/no/dir/a.png --at 0"
  "4|screenshot @W/late.png at 100|--headless --level 0 --frames 5 --screenshot @W/late.png --at 100"
  # Runs that work exit 0.
  "0||--headless --frames 5"
  "0||--headless --level 0 --frames 5 --seed 7 --lives 3 --ads fail --size 64x32 --screenshot @W/ok.png --at 0"
  "0||--headless --level=0 --frames=5 --report=@W/r.json"
  # A paused game still stops: --max-seconds counts unpaused frame time.
  "0||--headless --level 0 --input @W/pause.input --max-seconds 2 --report @W/paused.json"
)

failed=0
for row in "${rows[@]}"; do
  IFS='|' read -r want fragment cmdline <<<"$row"
  fragment=${fragment//@W/$W}
  read -r -a args <<<"${cmdline//@W/$W}"
  # The guard only turns a hang (the fault some rows pin) into a failure; no row comes close.
  out=$(timeout 120 "$game" --data-dir "$W/data" "${args[@]}" 2>&1)
  got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: rollquest $cmdline: exit $got, expected $want"; echo "$out" | tail -5; failed=1
  elif [ -n "$fragment" ] && ! grep -qF -- "$fragment" <<<"$out"; then
    echo "FAIL: rollquest $cmdline: output lacks \"$fragment\""; echo "$out" | tail -5; failed=1
  fi
done

# The assets folder named by the environment must exist as much as one named by the flag.
ROLLQUEST_ASSETS="$W/nonexistent" "$game" --headless --frames 5 --data-dir "$W/data" >/dev/null 2>&1
got=$?
[ $got -eq 6 ] || { echo "FAIL: ROLLQUEST_ASSETS=<missing folder>: exit $got, expected 6"; failed=1; }

# The rows above wrote what they promised.
[ -s "$W/ok.png" ] || { echo "FAIL: the screenshot at 0 s was not written"; failed=1; }
[ -s "$W/r.json" ] || { echo "FAIL: --report=FILE wrote no report"; failed=1; }
# The pause row proves something only if the game really paused: its timer stopped long before 2 s.
python3 - "$W/paused.json" <<'EOF' || failed=1
import json, sys
r = json.load(open(sys.argv[1]))
if not r["duration"] < 1.0:
    sys.exit("FAIL: the pause script did not pause the game (level timer %s s)" % r["duration"])
EOF

# --help lists every flag the binary knows and the exit codes, on stdout.
help=$("$game" --help) || { echo "FAIL: --help exited non-zero"; failed=1; }
for flag in --headless --frames --scene --level --input --ads --ads-app-key --lives --max-seconds --until --report \
            --screenshot --at --size --seed --data-dir --assets --dump-save "always|never|decline|fail" "exit codes"; do
  grep -qF -- "$flag" <<<"$help" || { echo "FAIL: --help does not mention $flag"; failed=1; }
done

[ $failed -eq 0 ] && echo "command line and exit codes ok"
exit $failed
