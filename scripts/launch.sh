#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the tool, starts the stand-in portal with
# its sample week and opens the window. The portal stops when the window closes.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Punchtally needs a graphical desktop, and this session has none (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
  echo "Run it from a desktop session, or under a virtual display: xvfb-run -a bash scripts/launch.sh" >&2
  exit 1
fi

bash scripts/install-deps.sh

# Brave is the browser the tool is made for; Debian's Chromium serves as well.
browser=/usr/bin/brave-browser-stable
[ -x "$browser" ] || browser=/usr/bin/chromium

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPUNCHTALLY_BROWSER_BINARY="$browser"
cmake --build build/release -j "$(nproc)" --target punchtally punchtally-portal

cache_value() { sed -n "s/^$1:[A-Z]*=//p" build/release/CMakeCache.txt; }
port="$(cache_value PUNCHTALLY_PORTAL_PORT)"
portal_url="$(cache_value PUNCHTALLY_ROSNET_URL)"

. scripts/lib/portal_and_window.sh
portal_pid=""
trap stop_stand_in_portal EXIT

# The demo portal runs only for a build that points at it; a build for a real
# portal signs in there instead.
if [ "$portal_url" = "http://127.0.0.1:$port/" ]; then
  portal_log="$(mktemp)"
  if ! start_stand_in_portal build/release/tools/portal_server/punchtally-portal "$port" "$portal_log"; then
    echo "The stand-in portal did not start on port $port (is another copy already running?)." >&2
    exit 1
  fi
  rm -f "$portal_log"
  echo "Stand-in portal: $portal_url"
  echo "Sign in as demo.manager with the password punchtally-demo; its sample week runs 03-04-2024 to 03-10-2024."
fi

build/release/src/app/punchtally
