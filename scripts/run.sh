#!/usr/bin/env bash
# Builds Tamblit when needed and runs it with the given arguments.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
exec "$here/../build/bin/tamblit-cli" "$@"
