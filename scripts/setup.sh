#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the tools need, when missing.
# Safe to run again: installed packages are left alone.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config python3
    juce-modules-source-data
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    libeigen3-dev
    libcairo2-dev libx11-dev fonts-liberation2 fontconfig
    libsndfile1-dev
    xvfb xauth libgl1-mesa-dri
    g++-mingw-w64-x86-64-posix wine64
    clang-14 libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
