#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Kirvos and runs its main job on the bundled example project:
# the desktop program with the example open where a display exists (DISPLAY or WAYLAND_DISPLAY
# set); otherwise the command line designs the example, prints its sheet parts with their governing
# checks and writes the report (PDF, plain text and RTF) and the results (JSON) into the build folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
example=$top/examples/roof_three_spans.ws1
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/bin/kirvos" "$example"
fi
out=$build/roof_three_spans
"$build/bin/kirvos-cli" design "$example" --json "$out.json" --report "$out-report.txt"
"$build/bin/kirvos-cli" design "$example" --report "$out-report.rtf" > /dev/null
"$build/bin/kirvos-cli" design "$example" --report "$out-report.pdf" > /dev/null
echo
echo "Report: $out-report.pdf (and $out-report.txt, $out-report.rtf); results as JSON: $out.json"
echo "(No display found: the desktop program, build/bin/kirvos, needs DISPLAY or WAYLAND_DISPLAY.)"
