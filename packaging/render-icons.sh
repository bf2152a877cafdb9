#!/usr/bin/env bash
# Renders the icon's PNG sizes for the hicolor theme, and the window icon compiled into the
# program (resources/icon.png, 32 px), from the one SVG drawing. The results are kept in the
# repository, so building and packaging need no renderer; run this after changing the SVG.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
icons="$repo/packaging/icons/hicolor"
svg="$icons/scalable/apps/io.github.wendrix.Wendrix.svg"

"$repo/scripts/install-packages.sh" icons

for size in 16 24 32 48 64 128 256; do
  mkdir -p "$icons/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --output "$icons/${size}x${size}/apps/io.github.wendrix.Wendrix.png" "$svg"
done
cp "$icons/32x32/apps/io.github.wendrix.Wendrix.png" "$repo/resources/icon.png"
