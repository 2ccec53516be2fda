#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Kirvos with CPack, from a release build of its own.
# Usage: bash scripts/package.sh [build-folder]   (default: build-package)
# Writes <build-folder>/kirvos_<version>_<arch>.deb; install it with `sudo apt install ./<file>.deb`.
# The package is then checked with lintian, which must find no error and no warning.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-package}
bash "$top/scripts/install-deps.sh"
# dpkg-shlibdeps and dpkg-buildflags (dpkg-dev) find the Debian packages of the libraries the programs
# link and Debian's build flags; lintian checks the package.
if ! command -v dpkg-shlibdeps > /dev/null || ! command -v lintian > /dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends dpkg-dev lintian
fi
# Debian's hardening: stack protector, fortified functions (_FORTIFY_SOURCE), read-only relocations
# bound at start (relro, now) and position-independent executables (the compiler's default on Debian).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# Only what the package holds is built; the tests and benchmarks are not.
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DKIRVOS_BENCHMARKS=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$ldflags"
cmake --build "$build" -j"$(nproc)" --target kirvos kirvos-cli kirvos_data kirvos_desktop_icons kirvos_package_files
# The manual pages come from help2man (scripts/install-deps.sh installs it); a package without them is
# no package.
[ -f "$build/packaging/man/kirvos.1.gz" ] && [ -f "$build/packaging/man/kirvos-cli.1.gz" ] ||
  { echo "package.sh: the manual pages were not written (is help2man installed?)" >&2; exit 1; }
rm -f "$build"/kirvos_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls -1 "$build"/kirvos_*.deb)
echo "$deb"
# Every tag lintian reports from warning up fails the package; infos are shown.
lintian --info --display-info --fail-on error,warning "$deb"
