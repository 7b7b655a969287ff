#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The demo package's launcher, unpacked under ROOT, on a display: it starts the
# stand-in portal on its port and the window built for it, and when the window
# ends on a termination signal, the launcher ends with status 0 and the portal
# with it. Run under tests/app/smoke/on_virtual_display.sh.
# Usage: demo_launcher_test.sh ROOT PORT
set -euo pipefail
root="$1" port="$2"
title="ROSNET Punchtally v9"
work="$(mktemp -d)"
launcher_pid=""
cleanup() {
  [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL demo launcher: $*"
  [ -f "$work/launcher.err" ] && sed 's/^/  launcher: /' "$work/launcher.err"
  exit 1
}
portal_answers() { (exec 3<> "/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
# Polls CONDITION every 0.1 s for at most SECONDS seconds by the clock.
wait_for() {
  local deadline=$(($(date +%s) + $1))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
window_shown() { xdotool search --name "^$title\$" > /dev/null 2>&1; }
launcher_ended() { ! kill -0 "$launcher_pid" 2>/dev/null; }

! portal_answers || fail "port $port is taken before the launcher starts"
HOME="$work" "$root/usr/bin/punchtally-demo" > /dev/null 2> "$work/launcher.err" &
launcher_pid=$!
wait_for 120 window_shown || fail "no window \"$title\" within 120 s"
portal_answers || fail "the stand-in portal does not answer on port $port while the window is open"
window_pid="$(pgrep -P "$launcher_pid" -x punchtally)" || fail "the window is not the launcher's child"
kill -TERM "$window_pid"
wait_for 60 launcher_ended || fail "the launcher still runs 60 s after its window got SIGTERM"
status=0
wait "$launcher_pid" || status=$?
launcher_pid=""
[ "$status" -eq 0 ] || fail "the launcher ended with status $status"
! portal_answers || fail "the stand-in portal still answers after the launcher ended"
echo "ok   the demo launcher starts the portal and the window, and stops the portal with the window"
