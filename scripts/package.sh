#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Kirvos with CPack, from a release build of its own.
# Usage: bash scripts/package.sh [build-folder]   (default: build-package)
# Writes <build-folder>/kirvos_<version>_<arch>.deb; install it with `sudo apt install ./<file>.deb`.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-package}
bash "$top/scripts/install-deps.sh"
# dpkg-shlibdeps (dpkg-dev) finds the Debian packages of the libraries the programs link.
if ! command -v dpkg-shlibdeps > /dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends dpkg-dev
fi
# Only what the package holds is built; the tests and benchmarks are not.
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DKIRVOS_BENCHMARKS=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build "$build" -j"$(nproc)" --target kirvos kirvos-cli kirvos_data kirvos_desktop_icons
(cd "$build" && cpack -G DEB)
ls -1 "$build"/kirvos_*.deb
