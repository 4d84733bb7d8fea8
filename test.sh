#!/usr/bin/env bash
# Builds and runs every test: the normal build under CTest and a short run of the
# benchmarks, then the sanitizer build.
set -euo pipefail
DENTIST_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$DENTIST_ROOT/tools/setup.sh"
dentist_install_packages
jobs=${DENTIST_JOBS:-$(nproc)}

dentist_build "$DENTIST_ROOT/build" "${DENTIST_BUILD_OPTIONS[@]}"
(cd "$DENTIST_ROOT/build" && ctest --output-on-failure -j"$jobs")
# One quick pass over every benchmark: each still runs and reports no error (no timing is
# checked; bench/README.md says how to take figures).
"$DENTIST_ROOT/bench/smoke.sh" "$DENTIST_ROOT/build/dentist_bench"

dentist_build "$DENTIST_ROOT/build-asan" "${DENTIST_ASAN_OPTIONS[@]}"
(cd "$DENTIST_ROOT/build-asan" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j"$jobs")
