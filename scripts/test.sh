#!/usr/bin/env bash
# Builds Tamblit when needed and runs the whole test suite, for Linux and, under Wine, for Windows.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# The Windows build (where the cross compiler and Wine cannot be installed, it is skipped); its
# tests run after the Linux suite, and check also that the window's sources compile for Windows.
windows=0
scripts/build-windows.sh || windows=$?

status=0
ctest --test-dir build --output-on-failure --timeout 300 || status=1
if [ "$windows" -eq 0 ]; then
    ctest --test-dir build-windows --output-on-failure --timeout 300 || status=1
elif [ "$windows" -eq 3 ]; then
    echo "# skipped: the Windows build (no cross compiler or Wine on this machine)" >&2
else
    echo "The Windows build failed." >&2
    status=1
fi
exit "$status"
