#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry is valid, and the project file type registers: a freedesktop MIME database built
# from desktop/kirvos.xml knows *.ws1 by name and a Kirvos project by its first lines.
# Usage: desktop_files_test.sh SOURCE_DIR   (exit 77: a tool is missing, the test is skipped)
set -euo pipefail
top=$1
for tool in desktop-file-validate update-mime-database; do
  command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
desktop-file-validate "$top/desktop/kirvos.desktop"
grep -qx 'MimeType=application/x-kirvos-project;' "$top/desktop/kirvos.desktop"

mime=$(mktemp -d)
trap 'rm -rf "$mime"' EXIT
mkdir -p "$mime/packages"
cp "$top/desktop/kirvos.xml" "$mime/packages/"
update-mime-database "$mime"
grep -q ':application/x-kirvos-project:\*\.ws1$' "$mime/globs2"
grep -q 'application/x-kirvos-project' "$mime/magic"
grep -qx 'application/x-kirvos-project application-x-kirvos-project' "$mime/generic-icons" ||
  grep -q '^application/x-kirvos-project:application-x-kirvos-project$' "$mime/icons"
# The magic matches what the program writes at the start of every project file.
head -c 22 "$top/examples/roof_three_spans.ws1" | grep -q 'KIRVOS'
echo "desktop entry and project file type: valid"
