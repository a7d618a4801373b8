#!/usr/bin/env bash
# run.sh [SECONDS | -runs=N] [TARGET...] [-- LIBFUZZER FLAGS...]
# Runs the fuzz targets (save, content; all when none is named) of the clang build tree in
# $RQ_FUZZ_BUILD (default build/fuzz), one after the other: for SECONDS each (default 60), or for N
# inputs. New inputs go to $RQ_FUZZ_BUILD/fuzz-corpus/TARGET, crashes to .../fuzz-findings/TARGET/.
# The shipped content and the checked-in saves are read as seeds and never written.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${RQ_FUZZ_BUILD:-$root/build/fuzz}

budget=(-max_total_time=60)
case "${1:-}" in
  -runs=*) budget=("$1"); shift ;;
  ''|-*|save|content) ;;
  *[!0-9]*) echo "run.sh: expected SECONDS or -runs=N, got \"$1\"" >&2; exit 2 ;;
  *) budget=(-max_total_time="$1"); shift ;;
esac
targets=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do targets+=("$1"); shift; done
[ $# -gt 0 ] && shift
[ ${#targets[@]} -gt 0 ] || targets=(save content)

seeds() {
  case "$1" in
    save) echo "$here/corpus/save $root/tests/framework/core/fixtures/save_corpus" ;;
    content) echo "$root/assets/Templates $root/assets/Scenes" ;;
    *) return 1 ;;
  esac
}

status=0
for t in "${targets[@]}"; do
  exe=$build/tests/fuzz/fuzz_$t
  dirs=$(seeds "$t") || { echo "run.sh: no fuzz target \"$t\"" >&2; exit 2; }
  [ -x "$exe" ] || { echo "run.sh: $exe is not built (configure $build with -DRQ_FUZZ=ON)" >&2; exit 2; }
  corpus=$build/fuzz-corpus/$t
  findings=$build/fuzz-findings/$t
  # The content harness writes each input to a scratch folder below TMPDIR; processes that
  # -fork ends leave theirs behind, so each run gets a folder of its own and clears it.
  scratch=$build/fuzz-tmp/$t
  rm -rf "$scratch"
  mkdir -p "$corpus" "$findings" "$scratch"
  echo "== fuzz_$t ${budget[*]}"
  # Leaks are checked after every input; the check at exit would only list what the loader's
  # caches hold once their function statics are gone.
  # shellcheck disable=SC2086
  TMPDIR=$scratch \
  ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:leak_check_at_exit=0} \
  UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "$exe" "${budget[@]}" -max_len=65536 -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$@" "$corpus" $dirs || status=1
  rm -rf "$scratch"
done
exit $status
