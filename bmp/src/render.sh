#!/bin/sh
# Renders the hint pictures: each key-cap drawing here becomes ../<name>.bmp, a 24-bit bitmap
# whose empty background is black, the colour the hint window leaves transparent.
set -eu
cd "$(dirname "$0")"
for drawing in *.svg; do
    name=${drawing%.svg}
    rsvg-convert --format=png --output="/tmp/hint-$$.png" "$drawing"
    /usr/bin/convert "/tmp/hint-$$.png" -background black -flatten -alpha off -type TrueColor \
        "BMP3:../$name.bmp"
    rm -f "/tmp/hint-$$.png"
done
