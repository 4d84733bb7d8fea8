#!/usr/bin/env bash
# One brief pass over every benchmark (test.sh runs it): each benchmark runs a few iterations
# and none reports an error. No figure is kept or checked; bench/README.md says how to take
# figures. $1: the dentist_bench program.
set -euo pipefail
bench=${1:?usage: bench/smoke.sh BUILD/dentist_bench}
if [ ! -x "$bench" ]; then
  echo "bench smoke: $bench is missing (is the build configured with -DDENTIST_BENCH=ON?)" >&2
  exit 1
fi
out=$(mktemp) log=$(mktemp)
trap 'rm -f "$out" "$log"' EXIT
listed=$("$bench" --benchmark_list_tests | wc -l)
if [ "$listed" -eq 0 ]; then
  echo "bench smoke: $bench lists no benchmark" >&2
  exit 1
fi
start=$(date +%s%N)
if ! "$bench" --benchmark_min_time=0.01 --benchmark_out="$out" --benchmark_out_format=json \
  >/dev/null 2>"$log"; then
  echo "bench smoke: $bench failed; its last lines:" >&2
  tail -20 "$log" >&2
  exit 1
fi
ran=$(grep -c '"run_name"' "$out" || true)
errors=$(grep -o '"error_message": "[^"]*"' "$out" || true)
if [ -n "$errors" ] || [ "$ran" -lt "$listed" ]; then
  echo "bench smoke: $ran of $listed benchmarks ran cleanly" >&2
  [ -z "$errors" ] || echo "$errors" >&2
  exit 1
fi
echo "bench smoke: $listed benchmarks ran in $((($(date +%s%N) - start) / 1000000)) ms"
