#!/usr/bin/env bash
# Cross-builds the core, tamblit-cli and the core tests for 64-bit Windows into build-windows/
# (build-windows/bin/tamblit-cli.exe), installing the mingw-w64 compilers and Wine first when
# they are missing. The window is not built: it needs a Qt for Windows, which Debian lacks.
# Safe to run again: it only does what is left to do. Exits with status 3, having built nothing,
# when the packages cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! scripts/install-packages.sh cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64; then
    echo "The cross compiler or Wine could not be installed." >&2
    exit 3
fi

if [ ! -f build-windows/CMakeCache.txt ]; then
    cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
        -DTAMBLIT_BUILD_GUI=OFF -DTAMBLIT_BUILD_BENCHMARKS=OFF \
        -DTAMBLIT_WARNINGS_AS_ERRORS=ON -DTAMBLIT_HOST_BUILD_DIR="$PWD/build" >&2
fi
cmake --build build-windows >&2
