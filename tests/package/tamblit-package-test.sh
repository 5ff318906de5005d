#!/usr/bin/env bash
# The Debian package as a user gets it: scripts/package.sh packs this build folder; lintian finds
# no error in the package; the desktop entries, the file managers' actions, the AppStream metadata
# and the manual pages are valid; unpacked into a throw-away root, tamblit-cli erases a file from
# there and the window starts from there as root, finds its language files in share/tamblit and
# keeps its settings in XDG_CONFIG_HOME, not beside /usr/bin/tamblit; `cmake --install --prefix`
# lays out the same.
# Usage: tamblit-package-test.sh BUILD_FOLDER
set -u
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2> /dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../support/checks.sh
source "$source_dir/tests/support/checks.sh"
# has FILE GROUP KEY=VALUE...: each line stands in the group (between "[GROUP]" and the next one)
has() {
    local file=$1 group=$2
    shift 2
    local line
    for line in "$@"; do
        awk -v group="[$group]" -v line="$line" '
            /^\[/ { inside = ($0 == group) }
            inside && $0 == line { found = 1 }
            END { exit !found }' "$file" || { echo "#   $file: no \"$line\" in [$group]"; return 1; }
    done
}

deb=$("$source_dir/scripts/package.sh" "$build" "$work/out" 2> "$work/package.log" | tail -n 1)
check "scripts/package.sh makes the package" test -f "$deb"
[ -f "$deb" ] || { sed 's/^/#   /' "$work/package.log" | tail -n 30; finish; }
echo "# $(basename "$deb")"

# lintian: no errors; its warnings are shown.
lintian --fail-on error --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1
lintian_status=$?
sed 's/^/#   lintian: /' "$work/lintian.log"
check "lintian finds no error in the package" test "$lintian_status" -eq 0

root=$work/root
dpkg-deb -x "$deb" "$root"
info=$(dpkg-deb --field "$deb" Package Depends Section)
check "the package depends on the Qt libraries it links" grep -q "libqt6widgets6" <<< "$info"
for path in usr/bin/tamblit usr/bin/tamblit-cli usr/share/tamblit/langs/lang.ENG \
    usr/share/tamblit/langs/lang.RUS usr/share/tamblit/Tamblit.chm/Introduction.htm \
    usr/share/tamblit/bmp/F5.bmp usr/share/applications/tamblit.desktop \
    usr/share/icons/hicolor/scalable/apps/tamblit.svg usr/share/man/man1/tamblit-cli.1.gz \
    usr/share/man/man1/tamblit.1.gz usr/share/doc/tamblit/copyright \
    usr/share/doc/tamblit/changelog.Debian.gz; do
    check "it holds /$path" test -f "$root/$path"
done
for size in 16 24 32 48 64 128 256; do
    check "its icon is there at ${size}x$size" \
        bash -c "file '$root/usr/share/icons/hicolor/${size}x$size/apps/tamblit.png' |
                 grep -q 'PNG image data, $size x $size'"
done

# Desktop entries proper pass the validator; the file managers' own formats, which that
# validator does not know, hold what their readers need.
for entry in usr/share/applications/tamblit.desktop usr/share/Thunar/sendto/tamblit-erase.desktop; do
    check "desktop-file-validate passes /$entry" desktop-file-validate "$root/$entry"
done
check "the desktop entry opens files and folders" has "$root/usr/share/applications/tamblit.desktop" \
    "Desktop Entry" "Exec=tamblit %F" "Categories=Utility;Security;" \
    "MimeType=application/octet-stream;text/plain;inode/directory;" "Icon=tamblit"
for dolphin in kservices5/ServiceMenus kio/servicemenus; do
    check "Dolphin's service menu in /usr/share/$dolphin" has \
        "$root/usr/share/$dolphin/tamblit-erase.desktop" "Desktop Entry" "Type=Service" \
        "ServiceTypes=KonqPopupMenu/Plugin" "MimeType=all/all;" "Actions=erase;"
    check "  with its action" has "$root/usr/share/$dolphin/tamblit-erase.desktop" \
        "Desktop Action erase" "Name=Erase with Tamblit" "Exec=tamblit %F"
done
check "the one in kio/servicemenus is executable, as later Dolphins want it" \
    test -x "$root/usr/share/kio/servicemenus/tamblit-erase.desktop"
check "Nemo's action" has "$root/usr/share/nemo/actions/tamblit-erase.nemo_action" "Nemo Action" \
    "Name=Erase with Tamblit" "Exec=tamblit %F" "Selection=notnone" "Extensions=any;"
caja=$root/usr/share/file-manager/actions/tamblit-erase.desktop
check "Caja's action (FileManager-Actions)" has "$caja" "Desktop Entry" "Type=Action" \
    "Name=Erase with Tamblit" "Profiles=selection;"
check "  with its profile" has "$caja" "X-Action-Profile selection" "MimeTypes=all/all;" \
    "Exec=tamblit %F"
check "Thunar's Send To entry" has "$root/usr/share/Thunar/sendto/tamblit-erase.desktop" \
    "Desktop Entry" "Name=Erase with Tamblit" "Exec=tamblit %F"
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml 2> /dev/null | head -n 1)
check "the AppStream metadata is there" test -f "$metainfo"
appstreamcli validate --no-net "$metainfo" > "$work/appstream.log" 2>&1
appstream_status=$?
sed 's/^/#   appstreamcli: /' "$work/appstream.log"
check "appstreamcli validate passes it" test "$appstream_status" -eq 0
check "it launches the desktop entry" grep -q \
    '<launchable type="desktop-id">tamblit.desktop</launchable>' "$metainfo"

manual=$(LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -E UTF-8 -l \
    "$root/usr/share/man/man1/tamblit-cli.1.gz" 2> "$work/man.log")
check "the manual page of tamblit-cli formats without a warning" test ! -s "$work/man.log"
for option in $("$root/usr/bin/tamblit-cli" --help | grep -oE -- '(^|[ ,])--?[a-z]+' |
    tr -d ' ,' | sort -u); do
    check "  it describes $option, as --help does" grep -qE -- "(^|[ ,])$option\b" <<< "$manual"
done

# The command line from the unpacked root erases a file and writes nothing anywhere else.
mkdir -p "$work/files" "$work/config" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
echo "secret contents" > "$work/files/victim.txt"
(cd "$root" && find . | sort) > "$work/root-before"
"$root/usr/bin/tamblit-cli" --quiet "$work/files/victim.txt" > "$work/cli.log" 2>&1
check "tamblit-cli from the package erases a file" \
    test $? -eq 0 -a ! -e "$work/files/victim.txt"
check "  and writes nothing in the configuration folder" test -z "$(ls -A "$work/config")"
check "  nor in its own root" \
    bash -c "cd '$root' && find . | sort | cmp -s - '$work/root-before'"

# The window from the unpacked root, run by root, who could write its folder: its language
# files are found in share/tamblit and its settings go to XDG_CONFIG_HOME.
exec 5> "$work/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 10 test -s "$work/display" || { echo "FAILED - Xvfb did not start"; finish; }
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# Russian, which only a language file found gives: a missing one falls back to English.
LANG=ru_RU.UTF-8 "$root/usr/bin/tamblit" > "$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^VYR labs Tamblit v" | head -n 1)
check "the window from the package opens" test -n "$window"
exit_by_menu() {  # File > Exit, the first menu's last item; no window manager here to close it
    [ -n "$window" ] || return 0
    xdotool windowfocus --sync "$window"
    geometry=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<< "$geometry")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$geometry")
    xdotool mousemove --sync $((x + 19)) $((y + 8)) click 1
    wait_for 5 bash -c "[ \$(xdotool search --onlyvisible --name '' 2> /dev/null | wc -l) -gt 1 ]"
    xdotool key Up Return
}
exit_by_menu
check "  and ends by its menu" wait_for 10 bash -c "! kill -0 $app_pid 2> /dev/null"
kill "$app_pid" 2> /dev/null
app_pid=
sed 's/^/#   program: /' "$work/app.log" | tail -n 10
ini=$work/config/tamblit/tamblit.INI
check "its settings file is in XDG_CONFIG_HOME/tamblit" test -f "$ini"
check "  with the language whose file it found" grep -q "^FCurrentLanguage=RUS" "$ini"
check "  and nothing is left beside the programs" \
    test "$(ls -A "$root/usr/bin" | tr '\n' ' ')" = "tamblit tamblit-cli "

# As a file manager opens a file with Tamblit: the desktop entry's command, the file for %F. The
# file waits in the list until F5 erases it, and the settings of the start before are kept.
opened="$work/files/opened with tamblit"
echo "secret contents" > "$opened"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/tamblit.desktop" | head -n 1)
read -r -a command <<< "${exec_line%%%F*}"
"$root/usr/bin/${command[0]}" "${command[@]:1}" "$opened" >> "$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^VYR labs Tamblit v" | head -n 1)
check "Open With starts the window from the package" test -n "$window"
check "  with the file in its list, not yet erased" test -e "$opened"
if [ -n "$window" ]; then
    xdotool windowfocus --sync "$window"
    xdotool key F5
fi
check "  F5 erases it" wait_for 10 test ! -e "$opened"
exit_by_menu
check "  the window ends by its menu" wait_for 10 bash -c "! kill -0 $app_pid 2> /dev/null"
kill "$app_pid" 2> /dev/null
app_pid=
check "  the settings of the start before are kept" grep -q "^FCurrentLanguage=RUS" "$ini"
check "  and the erased file is counted in them" grep -q "^FValue1=1" "$ini"

# cmake --install into another prefix lays out the same.
cmake --install "$build" --prefix "$work/local" > "$work/install.log" 2>&1
check "cmake --install --prefix installs" test $? -eq 0
for path in bin/tamblit bin/tamblit-cli share/tamblit/langs/lang.ENG \
    share/applications/tamblit.desktop share/icons/hicolor/48x48/apps/tamblit.png; do
    check "  $path" test -f "$work/local/$path"
done
finish
