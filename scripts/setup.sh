#!/usr/bin/env bash
# Installs what building Tamblit needs (Debian packages, only those missing), then configures
# and builds everything into build/. Safe to run again: it only does what is left to do.
set -euo pipefail
cd "$(dirname "$0")/.."

# The last line serves packing (scripts/package.sh) and checking the package and its files.
packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev clang-format
    xvfb xdotool openbox x11-utils xclip qt6-translations-l10n btrfs-progs
    dpkg-dev file lintian desktop-file-utils appstream man-db)
scripts/install-packages.sh "${packages[@]}"

if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMBLIT_WARNINGS_AS_ERRORS=ON >&2
fi
cmake --build build >&2
