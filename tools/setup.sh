#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those that are missing.
# Sourced by play.sh and test.sh; runs apt-get as root directly, otherwise through sudo.
set -euo pipefail

DENTIST_PACKAGES=(
  cmake ninja-build g++ pkg-config clang-format
  libbox2d-dev libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev librsvg2-dev
  nlohmann-json3-dev libcli11-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth xdotool
)

dentist_missing_packages() {
  local missing=()
  for p in "${DENTIST_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

dentist_install_packages() {
  local missing
  missing=$(dentist_missing_packages)
  [ -z "$missing" ] && return 0
  echo "setup: installing $missing" >&2
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing
}

# The options of the normal build folder (build/). play.sh and test.sh both use them, so
# neither reconfigures the other's folder: play.sh builds only the game there, test.sh
# everything (the tests and the benchmarks too).
DENTIST_BUILD_OPTIONS=(-DDENTIST_BENCH=ON -DDENTIST_WERROR=ON)
# The sanitizer build folder (build-asan/): engine checks off, so the suite covers the
# fallbacks the engine takes in a release game.
DENTIST_ASAN_OPTIONS=(-DDENTIST_SANITIZE=ON -DDENTIST_BENCH=OFF -DDENTIST_ASSERTS=OFF -DDENTIST_WERROR=ON)

# Configures one build folder. $1: folder, rest: cmake options (applied every time, so a folder
# configured by hand with other options is brought back in line; the same options again change
# nothing and rebuild nothing).
dentist_configure() {
  local dir=$1; shift
  cmake -S "$DENTIST_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

# Builds the named targets of a configured folder and what they need; everything when none is
# named. $1: folder. DENTIST_JOBS is the number of parallel jobs (all cores unless set).
dentist_compile() {
  local dir=$1; shift
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$dir" "${targets[@]}" -- -j"${DENTIST_JOBS:-$(nproc)}"
}

# Configures and builds everything of one build folder. $1: folder, rest: cmake options.
dentist_build() {
  dentist_configure "$@"
  dentist_compile "$1"
}
