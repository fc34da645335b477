#!/usr/bin/env bash
# Installs the Debian packages of a set, when any is missing.
# Usage: install-deps.sh [run|all]
#   run  what configuring, building and running the Linux program needs (scripts/run.sh);
#   all  (the default) that and what the tests, the benchmarks, the pictures, the packages and
#        the Windows cross build need.
set -euo pipefail

set_name=${1:-all}

# The program: the compiler and CMake; Qt, libsodium, libgcrypt, libjpeg, libpng and fontconfig,
# found by the CMake files; the standings tool's CLI11; the Tahoma files the windows carry
# (fonts-wine, which is fonts only, no Wine); Qt's X11 platform plugin to run it.
run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    libjpeg62-turbo-dev libsodium-dev libgcrypt20-dev libgpg-error-dev libpng-dev libfontconfig-dev
    libcli11-dev
    fonts-wine
)
other_packages=(
    fonts-dejavu-core fonts-dejavu-extra
    libgtest-dev clang-format
    clang libclang-rt-14-dev
    libcsv-dev
    xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
    dpkg-dev
    libbenchmark-dev libxcb1-dev dbus-daemon python3 time valgrind
    g++-mingw-w64-x86-64-posix libgcrypt-mingw-w64-dev libgpg-error-mingw-w64-dev googletest
    wine wine64
)

case $set_name in
run) packages=("${run_packages[@]}") ;;
all) packages=("${run_packages[@]}" "${other_packages[@]}") ;;
*)
    echo "usage: $0 [run|all]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
