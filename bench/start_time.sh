#!/usr/bin/env bash
# Headless start to first frame, measured from the outside: `dentist --headless --frames 1`
# timed from exec to exit (so the figure also holds the first frame and the teardown: it is an
# upper bound of the start), repeated, with the median and the fastest run of the wall time
# and the median processor time (user + system). Then the dynamic loader's own statistics of
# one run (LD_DEBUG=statistics) and the libraries the executable needs at start.
#   bench/start_time.sh [BUILD/dentist] [RUNS]     (build/dentist and 30 runs by default)
# The player's data lives in a fresh folder (as a returning player's: the warm-up runs make
# it), so every run reads and writes the same preferences. Figures depend on the machine and
# its load: compare runs taken one after the other.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/dentist}
runs=${2:-30}
[ -x "$exe" ] || { echo "start_time: $exe is missing; build first" >&2; exit 1; }
data=$(mktemp -d) times=$(mktemp)
trap 'rm -rf "$data" "$times"' EXIT
args=(--headless --frames 1 --data-dir "$data")
for _ in 1 2 3; do "$exe" "${args[@]}" >/dev/null 2>&1; done
TIMEFORMAT='%3R %3U %3S'
for _ in $(seq "$runs"); do
  { time "$exe" "${args[@]}" >/dev/null 2>&1; } 2>>"$times"
done
wall=$(awk '{ printf "%.1f\n", $1 * 1000 }' "$times" | sort -n)
cpu=$(awk '{ printf "%.1f\n", ($2 + $3) * 1000 }' "$times" | sort -n)
median() { sed -n "$(((runs + 1) / 2))p"; }
echo "start to first frame (exec to exit of --headless --frames 1), $runs runs:"
echo "  wall median $(median <<<"$wall") ms, fastest $(head -1 <<<"$wall") ms;" \
  "processor median $(median <<<"$cpu") ms"
echo "dynamic loader (one run):"
LD_DEBUG=statistics "$exe" "${args[@]}" 2>&1 >/dev/null | grep -E "total startup time|relocations" |
  sed 's/^ *[0-9]*: */  /'
echo "libraries loaded at start: $(ldd "$exe" | wc -l) ($(readelf -d "$exe" | grep -c NEEDED) needed directly)"
