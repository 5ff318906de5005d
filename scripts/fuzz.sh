#!/usr/bin/env bash
# Builds the fuzz harnesses with clang's libFuzzer and sanitizers and runs each for a while.
# Usage: scripts/fuzz.sh [SECONDS_EACH]   (default 120). Findings land in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
scripts/install-packages.sh clang libclang-rt-14-dev
scripts/setup.sh
if [ ! -f build-fuzz/CMakeCache.txt ]; then
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTAMBLIT_BUILD_FUZZERS=ON -DTAMBLIT_BUILD_TESTS=OFF -DTAMBLIT_BUILD_BENCHMARKS=OFF \
        -DTAMBLIT_WARNINGS_AS_ERRORS=OFF \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer"
fi
cmake --build build-fuzz --target IniFuzzer LanguageFileFuzzer
mkdir -p build-fuzz/findings
for harness in IniFuzzer:ini LanguageFileFuzzer:language; do
    name=${harness%%:*}
    corpus=build-fuzz/corpus/${harness##*:}
    mkdir -p "$corpus"
    cp -n fuzz/corpus/"${harness##*:}"/* "$corpus"/ 2> /dev/null || true
    echo "== $name for $seconds s"
    build-fuzz/bin/"$name" -max_total_time="$seconds" -artifact_prefix=build-fuzz/findings/ \
        "$corpus"
done
