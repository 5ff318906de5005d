#!/usr/bin/env bash
# Drives the real tamblit-cli as a script would: exit codes, messages, and what is left on disk.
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

# A tree with a hidden file, an empty file, a nested folder and a link that leads outside.
mkdir -p "$work/tree/sub/deeper" "$work/outside"
head -c 300000 /dev/urandom > "$work/tree/data.bin"
: > "$work/tree/empty"
echo hidden > "$work/tree/.hidden"
echo deep > "$work/tree/sub/deeper/file.txt"
echo keep > "$work/outside/keep"
ln -s "$work/outside" "$work/tree/sub/link"
echo single > "$work/single"

"$cli" --method gutmann "$work/tree/" "$work/single" 2> "$work/stderr"
check "a tree and a file are erased with exit status 0" test $? -eq 0
# Nothing but a warning about the storage under the test's folder, which depends on the machine.
check "nothing is printed when all went well" bash -c "! grep -qv '^warning: ' '$work/stderr'"
check "the tree is gone" test ! -e "$work/tree"
check "the file is gone" test ! -e "$work/single"
check "the link's target is untouched" grep -q keep "$work/outside/keep"

# --verify reads the last pass back from the disk: a clean erase passes it.
head -c 5000000 /dev/urandom > "$work/verified.bin"
"$cli" --verify --method dod "$work/verified.bin" 2> "$work/stderr"
check "--verify erases a file with exit status 0" test $? -eq 0
check "and it is gone" test ! -e "$work/verified.bin"

echo locked > "$work/readonly"
chmod 0444 "$work/readonly"
echo after > "$work/after"
"$cli" "$work/readonly" "$work/after" 2> "$work/stderr"
check "a failed file gives exit status 1" test $? -eq 1
check "the failure names the file and the reason" \
    grep -qE "^[0-9]{2}.[0-9]{2} - \($work/readonly\) Permission denied$" "$work/stderr"
check "the run stops at the first failure" grep -q after "$work/after"
check "the read-only file is untouched" grep -q locked "$work/readonly"

"$cli" --method 7 "$work/after" 2> "$work/stderr"
check "a bad method is a usage error" test $? -eq 2
check "the usage error says what is wrong" grep -q "unknown method '7'" "$work/stderr"
check "a usage error touches nothing" grep -q after "$work/after"
"$cli" 2> /dev/null
check "no path is a usage error" test $? -eq 2
"$cli" --version | grep -q '^tamblit-cli 1.1.1.2$'
check "--version prints the version" test $? -eq 0
"$cli" --help | grep -q 'Usage: tamblit-cli'
check "--help prints the usage" test $? -eq 0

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
