#!/usr/bin/env bash
# Builds and runs every test: the normal build under CTest, then the sanitizer build.
set -euo pipefail
DENTIST_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$DENTIST_ROOT/tools/setup.sh"
dentist_install_packages
jobs=${DENTIST_JOBS:-$(nproc)}

dentist_build "$DENTIST_ROOT/build"
(cd "$DENTIST_ROOT/build" && ctest --output-on-failure -j"$jobs")

dentist_build "$DENTIST_ROOT/build-asan" -DDENTIST_SANITIZE=ON -DDENTIST_BENCH=OFF
(cd "$DENTIST_ROOT/build-asan" &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j"$jobs")
