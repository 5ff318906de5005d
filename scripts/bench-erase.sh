#!/usr/bin/env bash
# Measures tamblit-cli against coreutils shred and the disk's own floor, in one run, in one
# folder (so on one disk):
#   - on one file, for each method: tamblit-cli; shred -n N -u with the same number of passes;
#     the direct floor, dd writing zeros over the file N times past the page cache
#     (bs=4M oflag=direct conv=notrunc); the same with a flush after each pass, as every pass of
#     tamblit ends (conv=notrunc,fdatasync); the buffered floor, through the page cache with a
#     flush after each pass;
#   - on a folder of small files: tamblit-cli --method dod against shred -n 3 -u over the same
#     files.
# Usage: scripts/bench-erase.sh [FOLDER]   (default: build/bench-erase; FOLDER is created)
# Environment: SIZE_MB (default 1024), METHODS (default "0 1 2 3 4"), SMALL_FILES (default
# 10000, of 4 KiB each; 0 leaves the folder out).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=timing.sh
source "$root/scripts/timing.sh"
cli="$root/build/bin/tamblit-cli"
[ -x "$cli" ] || "$root/scripts/setup.sh"
folder=${1:-$root/build/bench-erase}
size_mb=${SIZE_MB:-1024}
methods=${METHODS:-0 1 2 3 4}
small_files=${SMALL_FILES:-10000}
mkdir -p "$folder"
file="$folder/victim.bin"
small="$folder/small"
trap 'rm -rf "$file" "$small"' EXIT

passes_of() { case $1 in 0) echo 3 ;; 1) echo 7 ;; 2) echo 1 ;; 3) echo 7 ;; 4) echo 35 ;; esac; }
name_of() { case $1 in 0) echo DoD ;; 1) echo VSITR ;; 2) echo GOST ;; 3) echo Schneier ;; 4) echo Gutmann ;; esac; }

# A file with real blocks on the disk and nothing of it left dirty in the page cache.
make_file() {
    dd if=/dev/zero of="$file" bs=1M count="$size_mb" conv=fdatasync status=none
}

direct_floor() {  # passes [flush]
    local conv=notrunc
    [ -z "${2:-}" ] || conv=notrunc,fdatasync
    for ((i = 0; i < $1; i++)); do
        dd if=/dev/zero of="$file" bs=4M count=$((size_mb / 4)) oflag=direct conv=$conv status=none
    done
}

buffered_floor() {
    for ((i = 0; i < $1; i++)); do
        dd if=/dev/zero of="$file" bs=1M count="$size_mb" conv=notrunc,fdatasync status=none
    done
}

printf 'File: %s MiB in %s\n' "$size_mb" "$folder"
printf '%-9s %6s %9s %9s %9s %9s %9s %8s %8s %8s %8s\n' method passes tamblit_s shred_s \
    direct_s dflush_s buffer_s t/shred t/direct t/dflush t/buffer
for method in $methods; do
    passes=$(passes_of "$method")
    make_file
    t=$(seconds "$cli" --method "$method" "$file")
    make_file
    s=$(seconds shred -n "$passes" -u "$file")
    make_file
    d=$(seconds direct_floor "$passes")
    f=$(seconds direct_floor "$passes" flush)
    b=$(seconds buffered_floor "$passes")
    rm -f "$file"
    printf '%-9s %6d %9.2f %9.2f %9.2f %9.2f %9.2f %8.2f %8.2f %8.2f %8.2f\n' \
        "$(name_of "$method")" "$passes" "$t" "$s" "$d" "$f" "$b" "$(ratio "$t" "$s")" \
        "$(ratio "$t" "$d")" "$(ratio "$t" "$f")" "$(ratio "$t" "$b")"
done

# The same small files for both: written, then flushed so neither finds them dirty in the cache.
make_small() {
    rm -rf "$small"
    mkdir -p "$small"
    head -c $((small_files * 4096)) /dev/zero |
        split -a 5 -d -b 4096 - "$small/f"
    sync -f "$small"
}
if [ "$small_files" -gt 0 ]; then
    make_small
    t=$(seconds "$cli" --method dod "$small")
    make_small
    s=$(seconds find "$small" -type f -exec shred -n 3 -u {} +)
    rm -rf "$small"
    printf '%s files of 4 KiB, DoD: tamblit %.2f s, shred -n 3 -u %.2f s, tamblit/shred %.2f\n' \
        "$small_files" "$t" "$s" "$(ratio "$t" "$s")"
fi
