#!/usr/bin/env bash
# Retakes the README's screenshots (docs/*.png): the real window on a virtual display, driven
# with xdotool, captured with ImageMagick's import. Needs a built tree, xvfb, xdotool, imagemagick.
set -u
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/docs
mkdir -p $scratch/app $scratch/Documents $scratch/config
cp -r $root/build/bin/{tamblit,langs,Tamblit.chm,bmp} $scratch/app/
cd $scratch/Documents && head -c 48213 /dev/urandom > "Quarterly report.xlsx" && echo "bank: 1234" > passwords.txt && head -c 1843200 /dev/urandom > scan-0042.pdf && head -c 3523411 /dev/urandom > holiday.jpg && head -c 1073741824 /dev/zero > disk-image.iso
Xvfb :82 -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 & xp=$!
sleep 1
export DISPLAY=:82 XDG_CONFIG_HOME=$scratch/config LANG=en_US.UTF-8
printf '[Stats]\nCount=2\nFFeedbackDone=0\nCounterType0=0\nFValue0=29\nFBorderCondition0=30\nFCounterName0=Start\nFCounterDescription0=x\nFEnabled0=1\nCounterType1=0\nFValue1=412\nFBorderCondition1=500\nFCounterName1=DeleteFiles\nFCounterDescription1=x\nFEnabled1=1\n' > $scratch/app/tamblit.INI
(cd $scratch/app && ./tamblit > /dev/null 2>&1 &)
sw=$(timeout 10 xdotool search --sync --onlyvisible --name "usage statistics" | head -1)
sleep 0.5; import -window "$sw" $out/tamblit-feedback.png; xdotool windowfocus --sync "$sw"; xdotool key Return
wid=$(timeout 10 xdotool search --sync --onlyvisible --name "^VYR labs Tamblit v1.1.1.2$" | head -1)
xdotool mousemove --sync $((163+58)) $((222+37)) click 1; sleep 1
docs=$scratch/Documents
xdotool type --delay 5 "\"$docs/Quarterly report.xlsx\" \"$docs/passwords.txt\" \"$docs/scan-0042.pdf\" \"$docs/holiday.jpg\" \"$docs/disk-image.iso\""
xdotool key Return; sleep 1
xdotool windowfocus --sync $wid; xdotool mousemove --sync 900 900; sleep 0.3
import -window $wid $out/tamblit-window.png
xdotool mousemove --sync $((163+18)) $((222+36)); sleep 0.2; xdotool mousemove --sync $((163+20)) $((222+37)); sleep 1.5
import -window root -crop 260x140+163+222 $out/tamblit-hint.png
xdotool mousemove --sync 900 900; sleep 0.3
xdotool windowfocus --sync $wid; xdotool key ctrl+o; ow=$(timeout 10 xdotool search --sync --onlyvisible --name "^Options" | head -1); sleep 0.5
import -window $ow $out/tamblit-options.png; xdotool key Escape; sleep 0.3
# Some seconds in, the panel shows the pass and the time left.
xdotool windowfocus --sync $wid; xdotool key F5; sleep 2.6
import -window $wid $out/tamblit-erasing.png
for _ in $(seq 1 120); do [ -e "$docs/disk-image.iso" ] || break; sleep 0.5; done
sleep 0.5
xdotool mousemove --sync $((163+55)) $((222+8)) click 1; sleep 0.5; xdotool key Up Return
aw=$(timeout 10 xdotool search --sync --onlyvisible --name "^About" | head -1); sleep 0.5; import -window $aw $out/tamblit-about.png; xdotool key Escape
sleep 0.5
# A failure for the log: a read-only file.
echo "locked" > $scratch/Documents/locked.txt; chmod 0444 $scratch/Documents/locked.txt
xdotool mousemove --sync $((163+58)) $((222+37)) click 1; sleep 1
xdotool type --delay 5 "$scratch/Documents/locked.txt"; xdotool key Return; sleep 0.5
xdotool windowfocus --sync $wid; xdotool key F5; sleep 1
xdotool mousemove --sync $((163+100)) $((222+366)) click 1; sleep 1
lw=$(xdotool search --onlyvisible --name "^Log" | head -1)
import -window $lw -crop 640x160+0+0 $out/tamblit-log.png; xdotool key Escape; sleep 0.5
xdotool mousemove --sync $((163+90)) $((222+37)) click 1; sleep 1
bw=$(xdotool search --onlyvisible --name "^Browse" | head -1); import -window $bw $out/tamblit-browse.png; xdotool key Escape
kill $xp
