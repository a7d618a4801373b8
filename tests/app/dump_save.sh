#!/usr/bin/env bash
# The save inspector on a folder that does not exist (it stays so), on a fresh data folder
# (defaults, said on stderr) and after a headless run (the three blocks the run saved on quit).
set -u
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --dump-save --data-dir "$data/never/made" >/dev/null 2>"$data/err0" || { echo "dump on a missing folder failed"; exit 1; }
[ ! -e "$data/never" ] || { echo "looking made the data folder"; exit 1; }
grep -q 'no save file' "$data/err0" || { echo "defaults not announced for a missing folder"; exit 1; }
out=$("$game" --dump-save --data-dir "$data" 2>"$data/err") || { echo "dump on a fresh folder failed"; exit 1; }
grep -q '"Game.DataMain"' <<<"$out" || { echo "no DataMain block"; exit 1; }
grep -q 'no save file' "$data/err" || { echo "defaults not announced"; exit 1; }
"$game" --headless --frames 120 --data-dir "$data" >/dev/null 2>&1 || { echo "headless run failed"; exit 1; }
for f in PFramework.PDataSettings PFramework.PDataResource Game.DataMain; do
  [ -s "$data/$f" ] || { echo "run did not save $f"; exit 1; }
done
out=$("$game" --dump-save --data-dir "$data" 2>"$data/err2") || { echo "dump after a run failed"; exit 1; }
grep -q '_gameOpenTime' <<<"$out" || { echo "progress block missing"; exit 1; }
if grep -q 'no save file' "$data/err2"; then echo "saved files not read"; exit 1; fi
echo "save inspector ok"
