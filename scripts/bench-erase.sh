#!/usr/bin/env bash
# Measures tamblit-cli against coreutils shred and the disk's own floor, in one run, on one file
# in one folder (so on one disk):
#   - tamblit-cli with each method;
#   - shred -n N -u with the same number of passes;
#   - the floor: dd writing zeros over the file N times, each time with fdatasync.
# Usage: scripts/bench-erase.sh [FOLDER]   (default: build/bench-erase; FOLDER is created)
# Environment: SIZE_MB (default 1024), METHODS (default "0 1 2 3 4").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=timing.sh
source "$root/scripts/timing.sh"
cli="$root/build/bin/tamblit-cli"
[ -x "$cli" ] || "$root/scripts/setup.sh"
folder=${1:-$root/build/bench-erase}
size_mb=${SIZE_MB:-1024}
methods=${METHODS:-0 1 2 3 4}
mkdir -p "$folder"
file="$folder/victim.bin"
trap 'rm -f "$file"' EXIT

passes_of() { case $1 in 0) echo 3 ;; 1) echo 7 ;; 2) echo 1 ;; 3) echo 7 ;; 4) echo 35 ;; esac; }
name_of() { case $1 in 0) echo DoD ;; 1) echo VSITR ;; 2) echo GOST ;; 3) echo Schneier ;; 4) echo Gutmann ;; esac; }

# A file with real blocks on the disk and nothing of it left dirty in the page cache.
make_file() {
    dd if=/dev/zero of="$file" bs=1M count="$size_mb" conv=fdatasync status=none
}


floor() {
    local passes=$1
    for ((i = 0; i < passes; i++)); do
        dd if=/dev/zero of="$file" bs=1M count="$size_mb" conv=notrunc,fdatasync status=none
    done
}

printf 'File: %s MiB in %s\n' "$size_mb" "$folder"
printf '%-9s %6s %12s %12s %12s %10s %10s\n' method passes tamblit_s shred_s floor_s 't/shred' 't/floor'
for method in $methods; do
    passes=$(passes_of "$method")
    make_file
    t=$(seconds "$cli" --method "$method" "$file")
    make_file
    s=$(seconds shred -n "$passes" -u "$file")
    make_file
    f=$(seconds floor "$passes")
    rm -f "$file"
    printf '%-9s %6d %12.2f %12.2f %12.2f %10.2f %10.2f\n' "$(name_of "$method")" "$passes" \
        "$t" "$s" "$f" "$(ratio "$t" "$s")" "$(ratio "$t" "$f")"
done
