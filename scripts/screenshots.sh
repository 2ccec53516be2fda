#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every window of the desktop program, with an example project open, to PNG files in
# docs/screenshots/ (offscreen platform, main window 1280 x 800, no display needed), and the main window
# on a 1920 x 1080 screen and at the scale factors 1.5 and 2.
# Also writes the printed report of the example, docs/report-example.pdf, with its pages as
# docs/screenshots/report-page-N.png, and the pages of the diaphragm example's report in English and
# Finnish as docs/screenshots/report-diaphragm-en-N.png and -fi-N.png.
# Usage: bash scripts/screenshots.sh [build-folder] [FILE.ws1]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
example=${2:-$top/examples/roof_three_spans.ws1}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j"$(nproc)" --target kirvos-screenshots
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 "$build/bin/kirvos-screenshots" "$top/docs/screenshots" "$example"
# The main window on other screens and at the scale factors of high-density screens, with the shipped
# layout: main-window-WIDTHxHEIGHT-scale-S.png (device pixels; main-window.png is 1280x800 at scale 1).
for shot in "1920x1080 1" "1280x800 1.5" "1920x1080 1.5" "1280x800 2" "1920x1080 2"; do
  set -- $shot
  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$2 "$build/bin/kirvos-screenshots" "$top/docs/screenshots" "$example" \
    --main-window "main-window-$1-scale-$2" --screen "$1"
done

# The example's printed report with every section, and its pages as PNG (pdftoppm of poppler-utils).
cmake --build "$build" -j"$(nproc)" --target kirvos-cli
(cd "$top" && "$build/bin/kirvos-cli" design "$(realpath --relative-to="$top" "$example")" \
  --report docs/report-example.pdf --sections all --date 12.12.2026 >/dev/null)
rm -f "$top"/docs/screenshots/report-page-*.png
pdftoppm -r 96 -png "$top/docs/report-example.pdf" "$top/docs/screenshots/report-page"

# The report with diaphragm action and the longest result lines, in English and in Finnish, as
# page images at 70 dots per inch (docs/screenshots/report-diaphragm-en-N.png, -fi-N.png).
for language in 1 2; do
  code=$([ "$language" = 1 ] && echo en || echo fi)
  pdf=$(mktemp --suffix=.pdf)
  # Exit 3: designed, with a check above 100 % (its support screws' ductility), as the report says.
  (cd "$top" && "$build/bin/kirvos-cli" design examples/roof_diaphragm.ws1 --report "$pdf" --sections all \
    --report-language "$language" --date 12.12.2026 >/dev/null 2>&1) || [ $? -eq 3 ]
  rm -f "$top"/docs/screenshots/report-diaphragm-"$code"-*.png
  pdftoppm -r 70 -png "$pdf" "$top/docs/screenshots/report-diaphragm-$code"
  rm -f "$pdf"
done
