#!/usr/bin/env bash
# Drives the real tamblit window as a user would, on a virtual X display: it starts with its
# title, a file is added through the toolbar's file dialog and erased with F5, and Exit writes
# the settings file; at the 30th start the statistics dialog comes first, Ctrl+O and OK register
# the start with the desktop session, and F1 shows the help. Usage: tamblit-window-test.sh BUILD_BIN_FOLDER [SCREENSHOT.png]
set -u
bin=$1
screenshot=${2:-}
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2> /dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
checks=0
check() {  # description, command...
    local description=$1
    shift
    checks=$((checks + 1))
    if "$@"; then
        echo "ok - $description"
    else
        echo "FAILED - $description"
        failures=$((failures + 1))
    fi
}
finish() {
    echo "$((checks - failures)) passed, $failures failed"
    [ "$failures" -eq 0 ]
    exit
}
wait_for() {  # seconds, command...: true once the command succeeds
    local until=$((SECONDS + $1))
    shift
    while ! "$@"; do
        [ "$SECONDS" -ge "$until" ] && return 1
        sleep 0.2
    done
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
# A plain X session: no desktop portal or theme that would change the dialogs.
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The autostart entry goes to a folder of the test's own.
export XDG_CONFIG_HOME="$work/config"

"$work/app/tamblit" > "$work/app.log" 2>&1 &
app_pid=$!
title="VYR labs Tamblit v1.1.1.2"
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
check "the window opens with the product title and version" test -n "$window"
[ -n "$window" ] || finish
eval "$(xdotool getwindowgeometry --shell "$window")"

# The toolbar's third button adds files: its centre lies below the menu bar.
xdotool mousemove --sync $((X + ${ADD_FILES_X:-58})) $((Y + ${ADD_FILES_Y:-37})) click 1
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "" 2> /dev/null |
    grep -v "^$window\$" | head -n 1)
check "the add-files button opens a file dialog" test -n "$dialog"
[ -n "$dialog" ] || finish
sleep 0.5
xdotool type --delay 20 "$work/files/victim.txt"
xdotool key Return
sleep 1
if [ -n "$screenshot" ]; then
    echo "keep" > "$work/files/notes.txt"
    import -display "$DISPLAY" -window "$window" "$screenshot" 2> /dev/null
fi

xdotool mousemove 1000 900
xdotool windowfocus --sync "$window"
xdotool key F5
check "F5 erases the file that was added" wait_for 10 test ! -e "$work/files/victim.txt"

# Exit: the File menu's last item.
xdotool mousemove --sync $((X + ${FILE_MENU_X:-19})) $((Y + ${FILE_MENU_Y:-8})) click 1
sleep 0.5
xdotool key Up Return
check "Exit ends the program" wait_for 10 bash -c "! kill -0 $app_pid 2> /dev/null"
app_pid=
ini="$work/app/tamblit.INI"
check "the settings file is written beside the program" test -f "$ini"
for section in Main Stats "Forms Placement" "Listview Columns"; do
    check "it holds the section [$section]" grep -q "^\[$section\]" "$ini"
done
check "the erased file was counted" grep -q "^FValue1=1" "$ini"

# Second start, as the 30th: the statistics and feedback dialog comes before the main window.
sed -i 's/^FValue0=.*/FValue0=29/' "$ini"
"$work/app/tamblit" > "$work/app.log" 2>&1 &
app_pid=$!
stats=$(timeout 20 xdotool search --sync --onlyvisible --name "usage statistics" | head -n 1)
check "the 30th start shows the statistics dialog" test -n "$stats"
check "the main window waits behind it" \
    test -z "$(xdotool search --onlyvisible --name "^$title\$" 2> /dev/null)"
[ -n "$stats" ] && xdotool windowfocus --sync "$stats" && xdotool key Return
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
check "after it the main window opens" test -n "$window"
[ -n "$window" ] || finish

# Ctrl+O: the options; OK registers the start with the desktop session.
xdotool windowfocus --sync "$window"
xdotool key ctrl+o
options=$(timeout 10 xdotool search --sync --onlyvisible --name "^Options" | head -n 1)
check "Ctrl+O opens the options" test -n "$options"
[ -n "$options" ] && xdotool windowfocus --sync "$options" && xdotool key Return
entry="$XDG_CONFIG_HOME/autostart/tamblit.desktop"
check "OK writes the autostart entry" wait_for 5 test -f "$entry"
check "it starts the program minimized" grep -qx "Exec=\"$work/app/tamblit\" /minimize" "$entry"

# F1: the help window with the introduction.
xdotool windowfocus --sync "$window"
xdotool key F1
help=$(timeout 10 xdotool search --sync --onlyvisible --name "^Help" | head -n 1)
check "F1 shows the help" test -n "$help"
xdotool windowraise "$window"
xdotool windowfocus --sync "$window"
xdotool mousemove --sync $((X + ${FILE_MENU_X:-19})) $((Y + ${FILE_MENU_Y:-8})) click 1
sleep 0.5
xdotool key Up Return
check "Exit ends the program with the help still open" \
    wait_for 10 bash -c "! kill -0 $app_pid 2> /dev/null"
app_pid=
check "the feedback dialog is remembered" grep -q "^FFeedbackDone=1" "$ini"
finish
