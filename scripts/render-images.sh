#!/usr/bin/env bash
# Renders the window's pictures from their SVG sources (src/app/images/*.svg) into the PNG files
# the build compiles in, and the program's icon (dist/icons/tamblit.svg) into the About box's logo
# and the PNG sizes an installation puts in the hicolor theme. Needs rsvg-convert (Debian package
# librsvg2-bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/src/app/images"
for name in erase add-files add-folder options stats; do
    rsvg-convert -w 24 -h 24 "$name.svg" -o "$name-24.png"
done
for name in erase options stats; do
    rsvg-convert -w 16 -h 16 "$name.svg" -o "$name-16.png"
done
rsvg-convert -w 30 -h 31 escape-key.svg -o escape-key.png
cd "$root/dist/icons"
rsvg-convert -w 64 -h 64 tamblit.svg -o "$root/src/dialogs/images/logo-64.png"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" tamblit.svg -o "tamblit-$size.png"
done
