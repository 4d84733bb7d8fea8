#!/usr/bin/env bash
# Builds the game (the dentist executable with its sounds, not the tests or the benchmarks:
# ./test.sh builds those in the same folder) and starts it: a window when a display is there,
# otherwise a headless demo. Extra arguments go to the dentist executable, e.g.
# ./play.sh --headless --frames 10
set -euo pipefail
DENTIST_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$DENTIST_ROOT/tools/setup.sh"
dentist_install_packages
dentist_configure "$DENTIST_ROOT/build" "${DENTIST_BUILD_OPTIONS[@]}" >&2
dentist_compile "$DENTIST_ROOT/build" dentist >&2
exec "$DENTIST_ROOT/build/dentist" "$@"
