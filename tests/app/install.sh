#!/usr/bin/env bash
# The install, end to end: `cmake --install --strip` into a temporary prefix, the tree moved
# elsewhere (it must not depend on where it was installed), then the installed game run headless
# for a few frames. It must load our libraries and its content from the tree itself, never from
# the build.
#
#   tests/app/install.sh <cmake> <build dir>
set -u

cmake=${1:?usage: install.sh <cmake> <build dir>}
build=${2:?usage: install.sh <cmake> <build dir>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$cmake" --install "$build" --prefix "$work/installed" --strip >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; exit 1; }
mv "$work/installed" "$work/moved"
tree="$work/moved"
game="$tree/bin/rollquest"
[ -x "$game" ] || { fail "no bin/rollquest in the install"; exit 1; }

# Our modules come from the tree's lib/rollquest, whatever the build's RPATH said.
outside=$(ldd "$game" | grep 'librq_' | grep -v "=> $tree/bin/../lib/rollquest/\|=> $tree/lib/rollquest/")
[ -z "$outside" ] || fail "libraries resolved outside the install: $outside"

# Sound ships compressed; the WAVs of an older build are not carried along.
audio="$tree/share/rollquest/generated/Audio"
for clip in music_menu music_game music_boss coin jump; do
  [ -f "$audio/$clip.ogg" ] || fail "$clip.ogg is not installed"
done
wavs=$(find "$audio" -name '*.wav')
[ -z "$wavs" ] || fail "WAV files are installed: $wavs"
[ -f "$tree/share/rollquest/generated/Art/atlas.json" ] || fail "the art atlas is not installed"

"$game" --headless --frames 30 --data-dir "$work/data" >"$work/run.log" 2>&1
got=$?
[ $got -eq 0 ] || { cat "$work/run.log"; fail "the installed game exited $got after 30 frames, expected 0"; }

# The content it read was the tree's: without the tree's scene list it stops (exit 6) and says
# where it looked, although the source tree still has one.
mv "$tree/share/rollquest/assets/Scenes/BuildSettings.json" "$work/"
"$game" --headless --frames 5 --data-dir "$work/data" >"$work/missing.log" 2>&1
got=$?
[ $got -eq 6 ] || fail "without the installed scene list: exit $got, expected 6"
grep -q "$tree/share/rollquest/assets" "$work/missing.log" || { cat "$work/missing.log"; fail "the message does not name the installed assets"; }

# --assets DIR still replaces the shipped content, with the tree's generated art and sound beside it.
cp -r "$tree/share/rollquest/assets" "$work/content"
mv "$work/BuildSettings.json" "$work/content/Scenes/"
"$game" --headless --frames 30 --assets "$work/content" --data-dir "$work/data" >"$work/assets.log" 2>&1
got=$?
[ $got -eq 0 ] || { cat "$work/assets.log"; fail "the installed game with --assets exited $got, expected 0"; }

[ $failed -eq 0 ] && echo "install: ok"
exit $failed
