#!/usr/bin/env bash
# What a player downloads: builds Release, installs it stripped into a temporary prefix, checks
# that the installed game wins level 1 with its recorded script, and prints the installed size
# by part (the binary, our libraries, the assets by kind). The goal is under 12 MB in all.
#
#   tools/perf/install_size.sh [BUILD_DIR [CMAKE ARGS...]]
#
# BUILD_DIR defaults to build/perf-install; further arguments go to the configure step (another
# link mode, say). RQ_JOBS=N builds with -jN. It fails when the build, the install or the level
# does; the size against the goal is reported, not enforced.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build/perf-install}
shift $(($# > 0 ? 1 : 0))
jobs=${RQ_JOBS:-$(nproc 2>/dev/null || echo 2)}
limit=$((12 * 1000 * 1000))

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRQ_TESTS=OFF "$@" >/dev/null
cmake --build "$build" -j "$jobs" --target rollquest >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null

# The installed tree must play: level 1, its recorded moves, a win.
"$prefix/bin/rollquest" --headless --level 0 --input "$root/tests/levels/level_000.input" \
  --report "$work/report.json" --data-dir "$work/data" --max-seconds 300
python3 "$root/tests/levels/check_report.py" "$work/report.json" outcome=win stars=3
echo "the installed game wins level 1 with its recorded script"

bytes() { if [ -e "$1" ]; then find "$1" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}'; else echo 0; fi; }
kind() { find "$prefix/share" -type f -name "*.$1" -printf '%s\n' | awk '{s += $1} END {print s + 0}'; }
row() { awk -v n="$1" -v b="$2" 'BEGIN {printf "  %-28s %10d bytes %8.2f MB\n", n, b, b / 1e6}'; }

total=$(bytes "$prefix")
data=$(bytes "$prefix/share")
echo "installed size (stripped Release, $prefix):"
row "binary bin/rollquest" "$(bytes "$prefix/bin")"
row "libraries lib/rollquest" "$(bytes "$prefix/lib")"
# A static build (the Release default) installs no libraries of ours.
if [ -d "$prefix/lib" ]; then
  find "$prefix/lib" -name '*.so*' -type f -printf '%s %f\n' | sort -rn | while read -r size name; do
    row "  $name" "$size"
  done
fi
row "assets share/rollquest" "$data"
counted=0
for k in ogg wav png json ttf; do
  b=$(kind "$k")
  counted=$((counted + b))
  row "  *.$k" "$b"
done
row "  other" "$((data - counted))"
row "total" "$total"
if [ "$total" -lt "$limit" ]; then echo "under the 12 MB goal"; else echo "OVER the 12 MB goal"; fi
