#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package the project builds, tests or runs with.
# With --docs, also what scripts/make-doc-images.sh needs to remake the
# README's pictures, which building and testing do not: LibreOffice and poppler
# to render the .docx, the X screenshot tools, and rsvg-convert for the icons.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-charts-dev libqt6opengl6-dev libgl-dev fonts-dejavu-core
  libcurl4-openssl-dev nlohmann-json3-dev libzip-dev libpugixml-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
  chromium chromium-driver
  python3-docx python3-selenium unzip xvfb xauth x11-utils xdotool libx11-dev
  dbus-x11 at-spi2-core python3-pyatspi
  procps
  lintian desktop-file-utils appstream
)

DOC_PACKAGES=(x11-apps netpbm poppler-utils libreoffice-writer-nogui librsvg2-bin)

case "${1:-}" in
  "") ;;
  --docs) PACKAGES+=("${DOC_PACKAGES[@]}") ;;
  *)
    echo "usage: $0 [--docs]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
APT_OPTS=(-y -q -o DPkg::Lock::Timeout=600 -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold)
echo "Installing: ${missing[*]}"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 update -q
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install "${APT_OPTS[@]}" --no-install-recommends "${missing[@]}"
