#!/usr/bin/env bash
# The window with 10,000 files, in one run: adding them to the list (time and memory), and the
# window's erase run over them against tamblit-cli over the same tree.
# Usage: scripts/bench-window.sh [FOLDER]   (default build/bench-window). COUNT sets the number.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=timing.sh
source "$root/scripts/timing.sh"
[ -x "$root/build/bin/tamblit_window_bench" ] || "$root/scripts/setup.sh"
folder=${1:-$root/build/bench-window}
count=${COUNT:-10000}
make_tree() {
    rm -rf "$folder/tree"
    mkdir -p "$folder/tree"
    for ((i = 0; i < count; i++)); do
        printf 'file %d\n' "$i" > "$folder/tree/file-$i.txt"
    done
    sync
}
make_tree
window=$(QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$root/build/bin/tamblit_window_bench" \
    "$folder/tree")
make_tree
cli=$(seconds "$root/build/bin/tamblit-cli" "$folder/tree")
rm -rf "$folder/tree"
echo "window: $window"
run=$(awk '{ for (i = 1; i < NF; i++) if ($i == "run_s") print $(i + 1) }' <<< "$window")
echo "tamblit-cli over the same tree: ${cli} s"
echo "window run / command line: $(ratio "$run" "$cli")"
