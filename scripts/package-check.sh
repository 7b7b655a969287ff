#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the two Debian packages from a built tree and checks them as a
# packager would: punchtally-demo (the tree's own configuration, for the
# stand-in portal) and punchtally (the same objects linked with example https
# addresses of a tenant's portal). For each: lintian (any error fails), the
# desktop entry and the AppStream metainfo validated, the package unpacked
# into a scratch root with dpkg -x, and each program's --help and --version
# run there without a display; and the demo's launcher runs on a virtual
# display (it needs the demo's portal port free).
# Usage: package-check.sh [BUILD-DIR]   (default build/release, configured for the demo)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
started=$(date +%s)

fail() {
  echo "package-check: $*" >&2
  exit 1
}

[ -f "$build/CMakeCache.txt" ] || fail "$build is not a configured build tree"
cmake --build "$build" --target punchtally punchtally-report punchtally-portal punchtally_package_files \
  punchtally_tenant_example

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/debs" > "$work/cpack.log" 2>&1 &&
  cpack -G DEB -B "$work/debs" -D CPACK_COMPONENTS_ALL=punchtally >> "$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }

# Both packages in one lintian run, which checks them side by side.
lintian --tag-display-limit 0 --allow-root -j 2 "$work"/debs/*.deb > "$work/lintian.txt" 2>&1 || true
grep -q '^running with root' "$work/lintian.txt" && sed -i '/^running with root/d' "$work/lintian.txt"
grep -v '^[A-Z]: ' "$work/lintian.txt" | sed 's/^/lintian: /' || true

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
failures=0
problem() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# The program runs as an installed copy would, with no display; stdout and
# stderr and the status are compared with what is wanted, for --version,
# --help and an unknown option.
check_program() {  # ROOT PROGRAM NAME
  local root="$1" path="$2" name="$3" out status before=$failures
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$root$path" --version 2> "$work/err")" && status=0 || status=$?
  [ "$status" -eq 0 ] && [ ! -s "$work/err" ] && [ "$(head -n 1 <<< "$out")" = "$name (ROSNET Punchtally) $version" ] ||
    problem "$path --version: status $status, stdout \"$(head -n 1 <<< "$out")\", stderr \"$(cat "$work/err")\""
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$root$path" --help 2> "$work/err")" && status=0 || status=$?
  [ "$status" -eq 0 ] && [ ! -s "$work/err" ] && [[ "$out" == "Usage: $name "* ]] ||
    problem "$path --help: status $status, stdout \"$(head -n 1 <<< "$out")\", stderr \"$(cat "$work/err")\""
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$root$path" --no-such-option 2> "$work/err")" && status=0 || status=$?
  [ "$status" -eq 2 ] && [ -z "$out" ] && [ "$(cat "$work/err")" = "$name: unrecognized option '--no-such-option'
Try '$name --help' for more information." ] ||
    problem "$path --no-such-option: status $status, stderr \"$(cat "$work/err")\""
  [ "$failures" -ne "$before" ] || echo "ok   $path --help, --version and a usage error"
}

check_package() {  # DEB PACKAGE PROGRAM...
  local deb="$1" package="$2"
  shift 2
  echo "== $package: $(basename "$deb")"
  [ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || problem "$deb is not the package $package"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || problem "$package's version is not $version"
  dpkg-deb -f "$deb" Depends | grep -q "libc6 (>= " || problem "$package's Depends were not worked out from its binaries"

  grep "^[A-Z]: $package[: ]" "$work/lintian.txt" | sed 's/^/  lintian: /' || true
  ! grep -q "^E: $package[: ]" "$work/lintian.txt" || problem "lintian reports errors for $package"

  local root="$work/root-$package"
  dpkg -x "$deb" "$root"
  for desktop in "$root"/usr/share/applications/*.desktop; do
    desktop-file-validate "$desktop" || problem "desktop-file-validate: $(basename "$desktop")"
  done
  for metainfo in "$root"/usr/share/metainfo/*.xml; do
    appstreamcli validate --no-net --pedantic "$metainfo" > "$work/appstream.txt" 2>&1 ||
      { cat "$work/appstream.txt"; problem "appstreamcli validate: $(basename "$metainfo")"; }
  done
  for program in "$@"; do check_program "$root" "$program" "$(basename "$program")"; done
}

check_package "$work/debs/punchtally-demo_${version}_amd64.deb" punchtally-demo \
  /usr/bin/punchtally-demo /usr/lib/punchtally-demo/punchtally-portal
# The demo's window is the tree's own punchtally, run by the launcher.
check_program "$work/root-punchtally-demo" /usr/lib/punchtally-demo/punchtally punchtally
check_package "$work/debs/punchtally_${version}_amd64.deb" punchtally /usr/bin/punchtally /usr/bin/punchtally-report

# The demo's launcher starts the portal and the window, and stops both.
port="$(sed -n 's/^PUNCHTALLY_PORTAL_PORT:STRING=//p' "$build/CMakeCache.txt")"
bash tests/app/smoke/on_virtual_display.sh bash tests/package/demo_launcher_test.sh "$work/root-punchtally-demo" "$port" ||
  problem "the demo launcher"

# Each package is the build it says it is.
env -u DISPLAY -u WAYLAND_DISPLAY "$work/root-punchtally/usr/bin/punchtally" --help | grep -q "https://rosnet.example.com/" ||
  problem "the tenant package's window is not built for https://rosnet.example.com/"
! grep -aq "127.0.0.1:$port" "$work/root-punchtally/usr/bin/punchtally" ||
  problem "the tenant package's window holds the stand-in portal's address"
[ ! -e "$work/root-punchtally/usr/lib/punchtally-demo" ] && ! find "$work/root-punchtally" -name 'punchtally-portal*' | grep -q . ||
  problem "the tenant package holds the stand-in portal"
# Side by side: no file is in both packages.
shared="$(comm -12 <(cd "$work/root-punchtally" && find . -type f | sort) <(cd "$work/root-punchtally-demo" && find . -type f | sort))"
[ -z "$shared" ] || problem "both packages hold: $shared"

echo "package check: $failures failure(s) in $(($(date +%s) - started)) s"
[ "$failures" -eq 0 ]
