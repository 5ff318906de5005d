#!/usr/bin/env bash
# Builds Tamblit when needed and runs the whole test suite, for Linux and, under Wine, for Windows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
status=0
ctest --test-dir build --output-on-failure --timeout 300 || status=1

# The Windows build: the core tests and the command-line script under Wine, where the set-up can
# install the cross compiler and Wine.
windows=0
scripts/build-windows.sh || windows=$?
if [ "$windows" -eq 0 ]; then
    ctest --test-dir build-windows --output-on-failure --timeout 300 || status=1
elif [ "$windows" -eq 3 ]; then
    echo "# skipped: the Windows build (no cross compiler or Wine on this machine)" >&2
else
    status=1
fi
exit "$status"
