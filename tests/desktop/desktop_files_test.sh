#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry and the software centres' entry (AppStream) are valid, and the project file type
# registers: a freedesktop MIME database built from desktop/kirvos.xml knows *.ws1 by name and a Kirvos
# project by its first lines. The manual pages, where the build wrote them, render without a warning
# and describe every command of kirvos-cli.
# Usage: desktop_files_test.sh SOURCE_DIR BUILD_DIR   (exit 77: a tool is missing, the test is skipped)
set -euo pipefail
top=$1
build=$2
for tool in desktop-file-validate update-mime-database appstreamcli; do
  command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
desktop-file-validate "$top/desktop/kirvos.desktop"
grep -qx 'MimeType=application/x-kirvos-project;' "$top/desktop/kirvos.desktop"
# Software centres list only entries that validate; --no-net: the screenshot's address is not fetched.
# (A build of the core alone configures no desktop files.)
metainfo="$build/desktop/fi.kirvos.kirvos.metainfo.xml"
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net --pedantic "$metainfo"
  grep -q '<launchable type="desktop-id">kirvos.desktop</launchable>' "$metainfo"
  grep -q '<screenshot type="default">' "$metainfo"
fi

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

man="$build/packaging/man"
if [ -f "$man/kirvos-cli.1" ] && command -v man > /dev/null; then
  for page in kirvos kirvos-cli; do
    warnings=$(MANWIDTH=80 man --warnings -l "$man/$page.1" 2>&1 > /dev/null)
    [ -z "$warnings" ] || { echo "$page.1: $warnings"; exit 1; }
  done
  for command in $("$build/bin/kirvos-cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'); do
    [ "$command" = help ] && continue
    grep -q "^\.SS \"kirvos\\\\-cli $command" "$man/kirvos-cli.1" ||
      { echo "kirvos-cli.1 has no section for the command $command"; exit 1; }
  done
fi
echo "desktop entry, software centre entry, project file type and manual pages: valid"
