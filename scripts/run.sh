#!/usr/bin/env bash
# Builds Tamblit when needed and starts its window.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
exec "$here/../build/bin/tamblit" "$@"
