#!/usr/bin/env bash
# Drives the real tamblit window as a user would, on a virtual X display, with or without a
# window manager: it starts with its title, a file is added through the toolbar's file dialog and
# erased with F5, and Exit writes the settings file with the design placement; Esc stops a run
# during a large file and while folders are read, a file on tmpfs leaves a notice in the log,
# closing stops a run and then the program; the dialogs carry exactly their captions, in English
# and in Russian; a faulty language line does not keep the window from opening; at the 30th start
# the statistics dialog comes first, Ctrl+O and OK register the start with the desktop session,
# and F1 shows the help. Paths given on the command line join the list, a later start hands its
# paths to the open window, Del takes a row out, and a folder dragged onto the list joins it.
# Usage: tamblit-window-test.sh BUILD_BIN_FOLDER [openbox|none] [SCREENSHOT.png]
set -u
bin=$1
window_manager=${2:-none}
screenshot=${3:-}
# A short name that no other program's folder starts with: the folder browser is driven by
# typing names, and a long name typed on a slow machine may outlast the list's search interval
# and land in somebody's "tmp.*".
work=$(mktemp -d "${TMPDIR:-/tmp}/tbw-XXXXXX")
shm=
xvfb_pid=
wm_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2> /dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2> /dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
    [ -n "$shm" ] && rm -rf "$shm"
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../support/checks.sh
on_first_failure=describe_session
source "$(dirname "$0")/../support/checks.sh"
describe_session() {  # what a failure met: the windows, the active one, what the program said
    echo "#   active window: $(xdotool getactivewindow getwindowname 2> /dev/null)"
    local id
    for id in $(xdotool search --onlyvisible --name "" 2> /dev/null); do
        echo "#   visible window $id: $(xdotool getwindowname "$id" 2> /dev/null)"
    done
    sed 's/^/#   program: /' "$work/app.log" 2> /dev/null | tail -n 20
    [ -s "$work/openbox.log" ] && sed 's/^/#   openbox: /' "$work/openbox.log" | tail -n 10
    return 0
}

# The program runs from its own folder, with its language files beside it, as after installing.
mkdir -p "$work/app" "$work/files"
cp "$bin/tamblit" "$work/app/"
cp -r "$bin/langs" "$bin/bmp" "$bin/Tamblit.chm" "$work/app/"
echo "secret contents" > "$work/files/victim.txt"

exec 5> "$work/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 10 test -s "$work/display" || { echo "FAILED - Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
if [ "$window_manager" = openbox ]; then
    openbox --sm-disable > "$work/openbox.log" 2>&1 &
    wm_pid=$!
    wait_for 10 xprop -root _NET_SUPPORTING_WM_CHECK > /dev/null 2>&1 ||
        { echo "FAILED - openbox did not start"; exit 1; }
    # Also wait for it to manage the root: xprop answers once the property is set.
    wait_for 10 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
fi
echo "# window manager: $window_manager"
# A plain X session: no desktop portal or theme that would change the dialogs.
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The user's own folder (where the folder browser starts) and the autostart entry are the test's.
export HOME="$work/files" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The program erases what it is told to; should a step of this script ever point it elsewhere,
# it must not be able to touch anything outside the test's folder. Run as root, it runs as the
# user nobody, which owns the test's folder and nothing else.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
give() {  # hands the test's folder to the user the program runs as
    [ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$work"
}

title="VYR labs Tamblit v1.1.1.2"
start_app() {  # [path...]: starts the program and sets $window to its main window
    give
    "${as_user[@]}" "$work/app/tamblit" "$@" >> "$work/app.log" 2>&1 &
    app_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
    [ -n "$window" ] && inner_geometry
    [ -n "$window" ]
}
inner_geometry() {  # X Y WIDTH HEIGHT of the main window's inner area, on the screen
    # xwininfo, not xdotool: under a window manager that puts a frame around the window,
    # xdotool counts the frame's offset twice.
    local info
    info=$(xwininfo -id "$window")
    X=$(awk '/Absolute upper-left X/ {print $4}' <<< "$info")
    Y=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$info")
    WIDTH=$(awk '/Width:/ {print $2}' <<< "$info")
    HEIGHT=$(awk '/Height:/ {print $2}' <<< "$info")
}
ended() {  # true once the program has ended; one that has not is ended, so that it does not
    # stand in the way of the steps after it
    wait_for "${1:-10}" bash -c "! kill -0 $app_pid 2> /dev/null" && return
    kill -9 "$app_pid" 2> /dev/null
    return 1
}
dialog_named() {  # exact title: the id of that visible window
    timeout "${2:-10}" xdotool search --sync --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1
}
focus_main() {
    xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window"
    # A window manager acts (Alt+F4) on the window it holds active, which it may set later.
    [ "$window_manager" = none ] ||
        wait_for 5 bash -c "[ \"\$(xdotool getactivewindow 2> /dev/null)\" = $window ]"
}
whole_on_screen() {  # window id: the window lies within the screen
    local info screen
    info=$(xwininfo -id "$1") && screen=$(xwininfo -root) || return 1
    local x y w h sw sh
    x=$(awk '/Absolute upper-left X/ {print $4}' <<< "$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<< "$info")
    w=$(awk '/Width:/ {print $2}' <<< "$info")
    h=$(awk '/Height:/ {print $2}' <<< "$info")
    sw=$(awk '/Width:/ {print $2}' <<< "$screen")
    sh=$(awk '/Height:/ {print $2}' <<< "$screen")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] ||
        { echo "  the window is at $x,$y, ${w}x$h on a screen of ${sw}x$sh"; return 1; }
}
click_at() {  # x y within the main window's inner area
    xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
}
exit_by_menu() {  # File > Exit, the menu's last item
    focus_main
    click_at "${FILE_MENU_X:-19}" "${FILE_MENU_Y:-8}"
    sleep 0.5
    xdotool key Up Return
}
make_big() {  # path: 256 MiB of the letter Z
    head -c $((256 << 20)) /dev/zero | tr '\0' 'Z' > "$1"
    give
}
starts_overwritten() {  # path: the first bytes are no longer the letter Z
    [ "$(head -c 4096 "$1" | tr -d 'Z' | wc -c)" -gt 0 ]
}
add_by_dialog() {  # path...: through the toolbar's file button and its dialog
    click_at "${ADD_FILES_X:-58}" "${ADD_FILES_Y:-37}"
    local dialog
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "" 2> /dev/null |
        grep -v "^$window\$" | head -n 1)
    [ -n "$dialog" ] || return 1
    sleep 0.5
    local names=""
    for path in "$@"; do names+="\"$path\" "; done
    xdotool type --delay 10 "$names"
    xdotool key Return
    sleep 1
}
log_text() {  # opens the log with a click on the status bar and prints what it shows
    focus_main
    click_at 60 $((HEIGHT - 8))
    local log
    log=$(dialog_named "Log" 5)
    [ -n "$log" ] || return 1
    xdotool windowactivate --sync "$log" 2> /dev/null || xdotool windowfocus --sync "$log"
    echo -n | xclip -selection clipboard
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    xclip -selection clipboard -o
    xdotool key Escape
    wait_for 5 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Log\$' 2> /dev/null)\" ]"
}

# First start: no settings file.
start_app
check "the window opens with the product title and version" test -n "$window"
[ -n "$window" ] || finish
check "add-files dialog takes a file" add_by_dialog "$work/files/victim.txt"
if [ -n "$screenshot" ]; then
    import -display "$DISPLAY" -window "$window" "$screenshot" 2> /dev/null
fi
xdotool mousemove 1000 900
focus_main
xdotool key F5
check "F5 erases the file that was added" wait_for 10 test ! -e "$work/files/victim.txt"
exit_by_menu
check "Exit ends the program" ended
app_pid=
ini="$work/app/tamblit.INI"
check "the settings file is written beside the program" test -f "$ini"
for section in Main Stats "Forms Placement" "Listview Columns"; do
    check "it holds the section [$section]" grep -q "^\[$section\]" "$ini"
done
check "the erased file was counted" grep -q "^FValue1=1" "$ini"
check "the first start keeps the design placement" grep -qx 'frmMain=0;\[163,222\];673;375' "$ini"

# Esc during a large file: the file stays, partly overwritten, and the log says so.
make_big "$work/files/big"
start_app || finish
add_by_dialog "$work/files/big"
focus_main
xdotool key F5
sleep 0.3
xdotool key Escape
check "Esc during a large file leaves it in place" wait_for 10 test -e "$work/files/big"
sleep 1
check "the file keeps its length" test "$(stat -c %s "$work/files/big")" -eq $((256 << 20))
check "it was partly overwritten" starts_overwritten "$work/files/big"
log=$(log_text)
check "a click on the status bar shows the log with one entry for the file" \
    test "$(grep -c "($work/files/big) Operation canceled" <<< "$log")" -eq 1
check "the window still answers after the run" \
    bash -c "xdotool windowactivate --sync $window 2> /dev/null || xdotool windowfocus --sync $window"

# A file on tmpfs: the run says that overwriting may not reach the old data there, is done, and
# the log keeps the notice.
if shm=$(mktemp -d /dev/shm/tamblit-e2e.XXXXXX 2> /dev/null); then
    echo "secret" > "$shm/on-tmpfs"
    [ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$shm"
    focus_main
    add_by_dialog "$shm/on-tmpfs"
    focus_main
    xdotool key F5
    check "a file on tmpfs is erased" wait_for 10 test ! -e "$shm/on-tmpfs"
    sleep 0.5
    check "the log keeps the notice that tmpfs is memory and swap" \
        grep -q "Notice: /dev/shm is on tmpfs (memory and swap)" <<< "$(log_text)"
else
    echo "# skipped: the tmpfs notice (no writable /dev/shm)"
fi

# Two folders: a small one to erase, and a large tree to stop while its folders are read.
mkdir -p "$work/files/tree"
for d in $(seq 1 40); do
    mkdir "$work/files/tree/$d"
    (cd "$work/files/tree/$d" && seq 1 1000 | xargs touch)
done
echo "keep me" > "$work/files/tree/1/kept"
focus_main
xdotool key ctrl+o  # not the run: the options come and go; the tree goes in by the folder button
options=$(dialog_named "Options")
check "Ctrl+O opens the options titled exactly \"Options\"" test -n "$options"
[ -n "$options" ] && xdotool key Escape
sleep 0.5
add_folder() {  # absolute path: through the toolbar's folder button and the folder browser
    focus_main
    click_at "${ADD_FOLDER_X:-89}" "${ADD_FOLDER_Y:-37}"
    local browse
    browse=$(dialog_named "Browse for Folder")
    [ -n "$browse" ] || return 1
    # The keys go to the browser only once the window manager has made it the active window.
    [ "$window_manager" = none ] ||
        wait_for 5 bash -c "[ \"\$(xdotool getactivewindow 2> /dev/null)\" = $browse ]"
    sleep 0.5
    # As a user with the keyboard: Home goes to the root, then for each folder of the path "+"
    # opens the current one, Down enters it and typing the name finds the folder among its
    # siblings. The pauses let the tree read a folder and end each typed search.
    xdotool key Home
    local name
    local IFS=/
    for name in ${1#/}; do
        xdotool key plus
        sleep 1.5
        xdotool key Down
        xdotool type --delay 20 "$name"
        sleep 1
    done
    xdotool key Return
    wait_for 5 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Browse for Folder\$' 2> /dev/null)\" ]"
}

# A folder with its subfolder: F5 erases the files and removes the folders.
mkdir -p "$work/files/small/sub"
echo a > "$work/files/small/a"
echo b > "$work/files/small/sub/b"
give
check "the folder button and its browser titled exactly \"Browse for Folder\" add a folder" \
    add_folder "$work/files/small"
focus_main
xdotool key F5
check "F5 erases the folder with its files" wait_for 10 test ! -e "$work/files/small"
check "and nothing beside it" test "$(find "$work/files/tree" -type f | wc -l)" -eq 40001

# Esc while the folders are read: nothing is touched.
add_folder "$work/files/tree"
give
focus_main
xdotool key F5 Escape
sleep 1
check "Esc while the folders are read leaves every file" test -f "$work/files/tree/1/kept"
check "and every folder" test "$(find "$work/files/tree" -type f | wc -l)" -eq 40001

# Closing during a run (the window manager's close, Alt+F4): the run stops, then the program
# ends. Without a window manager there is nothing to close the window with.
if [ "$window_manager" = openbox ]; then
    make_big "$work/files/big2"
    add_by_dialog "$work/files/big2"
    focus_main
    xdotool key F5
    sleep 0.3
    xdotool key alt+F4
    check "closing during a run ends the program" ended 20
    app_pid=
    check "the file being erased stays" test -e "$work/files/big2"
else
    exit_by_menu
    ended
    app_pid=
fi

# From a file manager: the paths of "Open With" join the list; a later start hands its paths to
# the open window instead of opening a second one; Del takes a row out; a folder dragged onto the
# list joins it, an address of the web is refused; F5 erases exactly what the list holds.
opened="$work/files/opened"
mkdir -p "$opened/dropped/sub"
for name in one two kept; do echo "$name" > "$opened/$name"; done
echo deep > "$opened/dropped/sub/deep"
start_app "$opened/one" || finish
check "a later start with paths ends at once" \
    timeout 15 "${as_user[@]}" "$work/app/tamblit" "$opened/kept" "$opened/two"
check "and opens no second window" \
    test "$(xdotool search --onlyvisible --name "^$title\$" | wc -l)" -eq 1
focus_main
xdotool key Home Down Delete  # the second row: kept
drag_onto_list() {  # address: prints what the drag source was told
    "$bin/tamblit_drag_source" "$1" > "$work/drag.out" 2>> "$work/app.log" &
    local source_pid=$! source
    source=$(timeout 10 xdotool search --sync --onlyvisible --name "^drag source\$" | head -n 1)
    xdotool windowmove --sync "$source" 900 40 2> /dev/null
    sleep 0.5
    xdotool mousemove --sync 1000 110 mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --sync $((1000 - step * (1000 - X - WIDTH / 2) / 8)) \
            $((110 + step * (Y + HEIGHT / 2 - 110) / 8))
        sleep 0.1
    done
    sleep 0.5
    xdotool mouseup 1
    wait_for 5 test -s "$work/drag.out"
    # The drag is over for the source before the window has read what was dropped: the source
    # answers that afterwards, as a file manager that goes on running does.
    sleep 2
    kill "$source_pid" 2> /dev/null
    cat "$work/drag.out"
}
check "a folder dragged from a file manager is taken" \
    test "$(drag_onto_list "$opened/dropped")" = copy
check "an address of the web is refused" \
    test "$(drag_onto_list "https://example.org/secret")" = ignored
focus_main
xdotool key F5
check "F5 erases the files of both starts" \
    wait_for 10 bash -c "[ ! -e '$opened/one' ] && [ ! -e '$opened/two' ]"
check "and the dropped folder" wait_for 10 test ! -e "$opened/dropped"
check "the row taken out with Del stays on the disk" test -e "$opened/kept"
exit_by_menu
check "Exit ends the program" ended
app_pid=

# Russian: every dialog carries exactly its translated caption.
sed -i 's/^FCurrentLanguage=.*/FCurrentLanguage=RUS/' "$ini"
grep -q '^FCurrentLanguage=' "$ini" || sed -i 's/^\[Main\]$/[Main]\nFCurrentLanguage=RUS/' "$ini"
start_app || finish
focus_main
xdotool key ctrl+o
options=$(dialog_named "Настройки")
check "in Russian the options are titled exactly \"Настройки\"" test -n "$options"
xdotool key F1
help=$(dialog_named "Справка")
check "F1 there shows the Russian help titled exactly \"Справка\"" test -n "$help"
check "whole on the screen" whole_on_screen "$help"
[ -n "$options" ] && xdotool windowfocus --sync "$options" && xdotool key Escape
sleep 0.5
exit_by_menu
ended
app_pid=

# A faulty line in the language file: the window still opens.
cp "$work/app/langs/lang.RUS" "$work/lang.RUS.saved"
sed -i 's/^\[TfrmMain\]$/[TfrmMain]\nlvMain.Columns.[9].Caption=Extra/' "$work/app/langs/lang.RUS"
give
"${as_user[@]}" "$work/app/tamblit" >> "$work/app.log" 2>&1 &
app_pid=$!
for _ in 1 2 3; do  # a warning may come first: it is answered
    window=$(timeout 5 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
    [ -n "$window" ] && break
    xdotool key Return
done
check "a faulty language line does not keep the window from opening" test -n "$window"
kill "$app_pid" 2> /dev/null
ended
app_pid=
cp "$work/lang.RUS.saved" "$work/app/langs/lang.RUS"
sed -i 's/^FCurrentLanguage=.*/FCurrentLanguage=ENG/' "$ini"

# The 30th start: the statistics and feedback dialog comes before the main window.
sed -i 's/^FValue0=.*/FValue0=29/' "$ini"
give
"${as_user[@]}" "$work/app/tamblit" >> "$work/app.log" 2>&1 &
app_pid=$!
stats=$(timeout 20 xdotool search --sync --onlyvisible --name "usage statistics" | head -n 1)
check "the 30th start shows the statistics dialog" test -n "$stats"
check "the main window waits behind it" \
    test -z "$(xdotool search --onlyvisible --name "^$title\$" 2> /dev/null)"
echo early > "$work/files/early"
give
check "a start while the statistics dialog waits hands its path over and ends" \
    timeout 15 "${as_user[@]}" "$work/app/tamblit" "$work/files/early"
[ -n "$stats" ] && xdotool windowfocus --sync "$stats" && xdotool key Return
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
check "after it the main window opens" test -n "$window"
[ -n "$window" ] || finish
inner_geometry
focus_main
xdotool key F5
check "with the path handed over meanwhile in its list" wait_for 10 test ! -e "$work/files/early"

# Ctrl+O: the options; OK registers the start with the desktop session.
focus_main
xdotool key ctrl+o
options=$(dialog_named "Options")
check "Ctrl+O opens the options" test -n "$options"
[ -n "$options" ] && xdotool windowfocus --sync "$options" && xdotool key Return
entry="$XDG_CONFIG_HOME/autostart/tamblit.desktop"
check "OK writes the autostart entry" wait_for 5 test -f "$entry"
check "it starts the program minimized" grep -qx "Exec=\"$work/app/tamblit\" /minimize" "$entry"

# F1: the help window with the introduction.
focus_main
xdotool key F1
check "F1 shows the help titled exactly \"Help\"" test -n "$(dialog_named "Help")"
xdotool windowraise "$window"
exit_by_menu
check "Exit ends the program with the help still open" ended
app_pid=
check "the feedback dialog is remembered" grep -q "^FFeedbackDone=1" "$ini"
finish
