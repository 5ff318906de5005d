#!/usr/bin/env bash
# Compiles every source of the window's libraries with the Windows cross compiler against Qt's
# headers, without building anything: code that calls the operating system directly, instead of
# through src/platform or Qt, stops here. It takes the forms' headers and the meta-object code
# from the Linux build, which also says where Qt's headers are (qt-headers.txt). Exits 77
# (skipped) without the cross compiler or a Linux build of the window.
# Usage: window-sources-for-windows.sh SOURCE_DIR LINUX_BUILD_DIR
set -u
source_dir=$1
build_dir=$2
compiler=x86_64-w64-mingw32-g++-posix
if ! command -v "$compiler" > /dev/null; then
    echo "# skipped: no $compiler (scripts/build-windows.sh installs it)"
    exit 77
fi
if [ ! -s "$build_dir/qt-headers.txt" ]; then
    echo "# skipped: no Linux build of the window in $build_dir"
    exit 77
fi
qt=$(head -n 1 "$build_dir/qt-headers.txt")
layers=(qttext shell controls dialogs app)
# Qt's headers as system headers: they are Linux's, and only our own code is judged here.
includes=(-I"$source_dir/src" -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtGui"
    -isystem "$qt/QtWidgets" -isystem "$qt/QtNetwork")
for layer in "${layers[@]}"; do
    # The forms' headers and the meta-object code the Linux build generated.
    includes+=(-I"$build_dir/src/tamblit_${layer}_autogen/include")
done
# As the Windows build of the platform layer defines them, with the values the build gives.
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror -DUNICODE -D_UNICODE -DNOMINMAX
    -DWIN32_LEAN_AND_MEAN -D_WIN32_WINNT=0x0601 -DTAMBLIT_VERSION='"0"' -DTAMBLIT_HOMEPAGE='"x"'
    -DTAMBLIT_SUPPORT_EMAIL='"x"')
# Two at a time, each writing its messages to a file of its own.
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
sources=()
for layer in "${layers[@]}"; do
    sources+=("$source_dir/src/$layer"/*.cpp)
done
for i in "${!sources[@]}"; do
    [ "$(jobs -r | wc -l)" -lt 2 ] || wait -n
    "$compiler" "${flags[@]}" "${includes[@]}" "${sources[$i]}" > "$results/$i" 2>&1 &
done
wait
failed=0
for i in "${!sources[@]}"; do
    name=${sources[$i]#"$source_dir"/}
    if [ -s "$results/$i" ]; then
        echo "FAILED - $name"
        head -20 "$results/$i"
        failed=$((failed + 1))
    else
        echo "ok - $name"
    fi
done
[ "$failed" -eq 0 ]
