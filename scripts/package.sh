#!/usr/bin/env bash
# Builds the Debian package of Tamblit: tamblit_<version>-1_<arch>.deb.
# Usage: scripts/package.sh [BUILD_FOLDER [OUTPUT_FOLDER]]
# Without a build folder it configures and builds build-package/ (Release, without the tests,
# with Debian's hardening flags); a build folder given is built as it is configured. The package
# lands in OUTPUT_FOLDER (default: the build folder); its path is the last line printed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh cmake ninja-build g++ qt6-base-dev dpkg-dev file
build=${1:-build-package}
out=${2:-$build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    [ $# -eq 0 ] || { echo "package.sh: $build is not a configured build folder" >&2; exit 2; }
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        LDFLAGS=$(dpkg-buildflags --get LDFLAGS) \
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMBLIT_BUILD_TESTS=OFF \
        -DTAMBLIT_BUILD_BENCHMARKS=OFF >&2
fi
cmake --build "$build" >&2
mkdir -p "$out"
out=$(cd "$out" && pwd)
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log") ||
    { cat "$out/cpack.log" >&2; exit 1; }
rm -rf "$out/_CPack_Packages"
ls -t "$out"/tamblit_*.deb | head -n 1
