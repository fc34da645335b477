#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    libjpeg62-turbo-dev libsodium-dev libpng-dev libfontconfig-dev
    fonts-wine fonts-dejavu-core fonts-dejavu-extra
    libgtest-dev clang-format
    clang libclang-rt-14-dev
    libcli11-dev libcsv-dev
    xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick
    dpkg-dev
    libbenchmark-dev libxcb1-dev dbus-daemon python3 time valgrind
    g++-mingw-w64-x86-64-posix libgcrypt-mingw-w64-dev libgpg-error-mingw-w64-dev googletest
    wine wine64
)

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
