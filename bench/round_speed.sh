#!/usr/bin/env bash
# The whole autoplay round, headless, from the start scene: every animal played to its end
# panel through the pointer, as `dentist --headless --autoplay` plays it. Prints the round's
# game seconds (from its trace: the round is seeded, so every run plays the same seconds), the
# median wall time of RUNS runs without a trace, and game seconds per wall second.
#   bench/round_speed.sh [BUILD/dentist] [RUNS]     (build/dentist and 5 runs by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/dentist}
runs=${2:-5}
[ -x "$exe" ] || { echo "round_speed: $exe is missing; build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$exe" --headless --autoplay --data-dir "$work/first" --trace "$work/trace.jsonl" \
  >"$work/first.out" 2>/dev/null || { cat "$work/first.out" >&2; exit 1; }
grep -E "completed|stuck" "$work/first.out" || true
game=$(tail -1 "$work/trace.jsonl" | grep -oE '"t":[0-9.]+' | cut -d: -f2)
TIMEFORMAT='%3R'
for i in $(seq "$runs"); do
  { time "$exe" --headless --autoplay --data-dir "$work/run$i" >/dev/null 2>&1; } 2>>"$work/times"
done
wall=$(sort -n "$work/times" | sed -n "$(((runs + 1) / 2))p")
awk -v g="$game" -v w="$wall" -v n="$runs" 'BEGIN {
  printf "round: %.1f game seconds in %.3f s wall (median of %d): %.0fx real time\n", g, w, n, g / w }'
