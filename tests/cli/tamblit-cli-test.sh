#!/usr/bin/env bash
# Drives the real tamblit-cli as a script would: exit codes, messages, and what is left on disk.
# Given tamblit-cli.exe, the Windows build, it runs it under Wine ($TAMBLIT_WINE, else wine) with
# Windows paths, and checks what only Windows has: a file held open by another program.
set -u
cli=$1
work=$(mktemp -d)
shm=
cleanup() {
    mountpoint -q "$work/btrfs" 2> /dev/null && umount "$work/btrfs"
    [ -n "$shm" ] && rm -rf "$shm"
    chmod -R u+rwx "$work"
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"

if [[ $cli == *.exe ]]; then
    windows=1
    wine=${TAMBLIT_WINE:-wine}
    # Wine's server and services keep running between the starts (no pipe of ours stays open
    # in them: they are started with none).
    "$(dirname "$0")/../support/wine-session.sh" start
    # Windows ends its lines with CR LF; the checks read them as Linux lines.
    run_cli() {
        "$wine" "$cli" "$@" > "$work/cli.out" 2> "$work/cli.err" < /dev/null
        local status=$?
        tr -d '\r' < "$work/cli.out"
        # Lines of Wine's own ("wine: ...") are not the program's.
        tr -d '\r' < "$work/cli.err" | grep -v '^wine: ' >&2
        return "$status"
    }
    # Wine's drive Z: is the Linux root.
    native() { local path=${1//\//\\}; printf 'Z:%s' "$path"; }
    denied="Access denied"  # Wine's words for ERROR_ACCESS_DENIED
else
    windows=0
    run_cli() { "$cli" "$@"; }
    native() { printf '%s' "$1"; }
    denied="Permission denied"
fi

# A tree with a hidden file, an empty file, a nested folder and a link that leads outside.
mkdir -p "$work/tree/sub/deeper" "$work/outside"
head -c 300000 /dev/urandom > "$work/tree/data.bin"
: > "$work/tree/empty"
echo hidden > "$work/tree/.hidden"
echo deep > "$work/tree/sub/deeper/file.txt"
echo keep > "$work/outside/keep"
# Wine shows a Linux link to a folder as a reparse point but cannot remove one: that case has
# checks of its own below.
[ "$windows" -eq 1 ] || ln -s "$work/outside" "$work/tree/sub/link"
echo single > "$work/single"

run_cli --method gutmann "$(native "$work/tree/")" "$(native "$work/single")" 2> "$work/stderr"
check "a tree and a file are erased with exit status 0" test $? -eq 0
# Nothing but a warning about the storage under the test's folder, which depends on the machine.
check "nothing is printed when all went well" bash -c "! grep -qv '^warning: ' '$work/stderr'"
check "the tree is gone" test ! -e "$work/tree"
check "the file is gone" test ! -e "$work/single"
check "the link's target is untouched" grep -q keep "$work/outside/keep"

# --verify reads the last pass back from the disk: a clean erase passes it.
head -c 5000000 /dev/urandom > "$work/verified.bin"
run_cli --verify --method dod "$(native "$work/verified.bin")" 2> "$work/stderr"
check "--verify erases a file with exit status 0" test $? -eq 0
check "and it is gone" test ! -e "$work/verified.bin"

echo locked > "$work/readonly"
chmod 0444 "$work/readonly"
echo after > "$work/after"
run_cli "$(native "$work/readonly")" "$(native "$work/after")" 2> "$work/stderr"
check "a failed file gives exit status 1" test $? -eq 1
check "the failure is a time-stamped line" grep -qE "^[0-9]{2}.[0-9]{2} - \(" "$work/stderr"
check "the failure names the file and the reason" \
    grep -qxF "$(head -c 8 "$work/stderr")($(native "$work/readonly")) $denied" "$work/stderr"
check "the run stops at the first failure" grep -q after "$work/after"
check "the read-only file is untouched" grep -q locked "$work/readonly"

run_cli --method 7 "$(native "$work/after")" 2> "$work/stderr"
check "a bad method is a usage error" test $? -eq 2
check "the usage error says what is wrong" grep -q "unknown method '7'" "$work/stderr"
check "a usage error touches nothing" grep -q after "$work/after"
run_cli 2> /dev/null
check "no path is a usage error" test $? -eq 2
run_cli --version | grep -q '^tamblit-cli 1.1.1.2$'
check "--version prints the version" test $? -eq 0
run_cli --help | grep -q 'Usage: tamblit-cli'
check "--help prints the usage" test $? -eq 0

# A tree deeper than the 260 characters Windows takes without the long form of a path.
deep="$work/deep"
for level in 1 2 3 4 5 6 7 8; do
    deep="$deep/$(printf "%060d" "$level")"
done
mkdir -p "$deep"
echo bottom > "$deep/file"
run_cli "$(native "$work/deep")" 2> "$work/stderr"
check "a tree deeper than 260 characters is erased with exit status 0" test $? -eq 0
check "and it is gone" test ! -e "$work/deep"

if [ "$windows" -eq 1 ]; then
    # Another program holds the file open, sharing it for reading and writing as an editor does:
    # it cannot be erased, and the system's sharing-violation text says why.
    echo "in use" > "$work/held"
    "$wine" "$(dirname "$cli")/tamblit_hold_file.exe" "$(native "$work/held")" \
        "$(native "$work/held.ready")" &
    holder=$!
    for _ in $(seq 100); do
        [ -e "$work/held.ready" ] && break
        sleep 0.1
    done
    run_cli "$(native "$work/held")" 2> "$work/stderr"
    check "a file another program holds open gives exit status 1" test $? -eq 1
    check "the failure is the sharing violation" grep -qF "($(native "$work/held"))" "$work/stderr"
    check "in the system's words" grep -q "Sharing violation" "$work/stderr"
    rm -f "$work/held.ready"
    wait "$holder"
    check "the held file is untouched" grep -q "in use" "$work/held"

    # A link to a folder, which Wine shows as a reparse point without a tag: never entered.
    mkdir -p "$work/linking" "$work/elsewhere"
    echo keep > "$work/elsewhere/keep"
    ln -s "$work/elsewhere" "$work/linking/link"
    run_cli "$(native "$work/linking")" 2> "$work/stderr"
    check "what a link in an erased folder leads to is untouched" grep -q keep "$work/elsewhere/keep"
    # Wine 8 cannot remove a Linux link to a folder through the Windows calls (it looks into the
    # folder the link leads to), so the run names the link; Windows removes a link as an entry.
    check "the link that stays is named" grep -qF "($(native "$work/linking/link"))" "$work/stderr"
    finish
fi

# Where overwriting in place may not reach the old data, one warning per file system comes
# before its first file, and --quiet silences it.
warned() {  # type caveat: exactly one such warning stands in the errors
    test "$(grep -cE "^warning: .+ is on $1 \($2\): old data may survive the overwrite; see LIMITATIONS in the README\$" "$work/stderr")" -eq 1
}
if shm=$(mktemp -d /dev/shm/tamblit-cli-test.XXXXXX 2> /dev/null); then
    echo a > "$shm/a"
    echo b > "$shm/b"
    "$cli" "$shm/a" "$shm/b" 2> "$work/stderr"
    check "files on tmpfs are erased with exit status 0" test $? -eq 0
    check "one warning says that tmpfs is memory and swap" warned tmpfs "memory and swap"
    echo c > "$shm/c"
    "$cli" --quiet "$shm/c" 2> "$work/stderr"
    check "--quiet silences it" test ! -s "$work/stderr"
else
    echo "# skipped: tmpfs warning (no writable /dev/shm)"
fi
# Btrfs on a loop device, where the machine lets the test make one.
mkdir "$work/btrfs"
if [ "$(id -u)" -eq 0 ] && command -v mkfs.btrfs > /dev/null &&
    truncate -s 256M "$work/btrfs.img" && mkfs.btrfs -q "$work/btrfs.img" > /dev/null 2>&1 &&
    mount -o loop "$work/btrfs.img" "$work/btrfs" 2> /dev/null; then
    echo secret > "$work/btrfs/file"
    "$cli" "$work/btrfs/file" 2> "$work/stderr"
    check "a file on btrfs is erased with exit status 0" test $? -eq 0
    check "one warning says that btrfs is copy-on-write" warned btrfs copy-on-write
    umount "$work/btrfs"
else
    echo "# skipped: btrfs warning (needs root, mkfs.btrfs and a loop device)"
fi

finish
