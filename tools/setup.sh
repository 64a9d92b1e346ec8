#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages that are
# missing, then configures and builds into build/ (or $BUILD_DIR), passing
# the rest of its arguments on to cmake.
#   tools/setup.sh program [CMAKE_ARGS...]  what the program needs; builds the program alone
#   tools/setup.sh tests [CMAKE_ARGS...]    that and what the tests need; builds everything,
#                                           with the tests on whatever the folder had before
set -euo pipefail

program_packages=(
  cmake g++ make pkgconf
  qt6-base-dev libgl-dev libx11-dev libxcb1-dev
  librsvg2-bin fontconfig
  fonts-liberation2 fonts-paratype fonts-urw-base35 fonts-dejavu-core fonts-roboto-slab
)
test_packages=(xvfb xdotool x11-utils openbox imagemagick desktop-file-utils libxtst-dev)

case ${1:-} in
  program) packages=("${program_packages[@]}") configure=() build_args=(--target physics-test) ;;
  tests) packages=("${program_packages[@]}" "${test_packages[@]}") configure=(-DBUILD_TESTING=ON) build_args=() ;;
  *) echo "usage: tools/setup.sh program|tests [CMAKE_ARGS...]" >&2; exit 2 ;;
esac
shift

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    sudo=()
  elif command -v sudo >/dev/null && { [[ -t 0 ]] || sudo -n true 2>/dev/null; }; then
    sudo=(sudo)
  else
    # No root, and no sudo that can work without asking for a password here.
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}), or run this from a terminal where sudo can ask for a password." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-build}
[[ $build == /* ]] || build=$root/$build
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)" "${build_args[@]}"
