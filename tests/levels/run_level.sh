#!/bin/bash
# run_level.sh ROLLQUEST LEVEL INPUT DIR [RUN ARGS...] -- [CHECKS...]
# One replay in a fresh folder, then the check of its report; any failure fails the test.
set -euo pipefail
bin=$1 level=$2 input=$3 dir=$4
shift 4
args=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1"); shift; done
[ $# -gt 0 ] && shift
rm -rf "$dir"
mkdir -p "$dir/data"
"$bin" --headless --level "$level" --input "$input" --report "$dir/report.json" --data-dir "$dir/data" \
  --max-seconds 300 "${args[@]}"
python3 "$(dirname "$0")/check_report.py" "$dir/report.json" "$@"
