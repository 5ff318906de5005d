#!/usr/bin/env bash
# Renders the window's pictures from their SVG sources (src/app/images/*.svg) into the PNG files
# the build compiles in. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../src/app/images"
for name in erase add-files add-folder options stats; do
    rsvg-convert -w 24 -h 24 "$name.svg" -o "$name-24.png"
done
for name in erase options stats; do
    rsvg-convert -w 16 -h 16 "$name.svg" -o "$name-16.png"
done
rsvg-convert -w 30 -h 31 escape-key.svg -o escape-key.png
