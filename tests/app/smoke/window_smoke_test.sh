#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on an X display against the stand-in portal, signs
# in and starts an export through the keyboard, then closes the window through
# the window manager's close request while the export waits for its result.
# The program must end within 5 seconds, leave no browser or driver process
# or profile folder behind and write no document. Run under on_virtual_display.sh.
# Usage: window_smoke_test.sh PUNCHTALLY PORTAL CONSTANTS_TEMPLATE SEND_CLOSE_REQUEST
set -euo pipefail
program="$1" portal="$2" constants="$3" send_close="$4"
title="ROSNET Punchtally v9"

work="$(mktemp -d)"
mkdir "$work/tmp"
portal_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null || true
  stop_portal
  rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/window_driving.sh"

start_portal "$portal" "$constants"

started=$(date +%s%N)
start_program
shown=$(date +%s%N)
echo "window shown after $(( (shown - started) / 1000000 )) ms"
xprop -id "$window" _NET_WM_NAME WM_NAME | grep -q "\"$title\"" || fail "the window's title is not \"$title\""
sleep 0.5
echo "idle peak memory: $(peak_memory "$app_pid")"

sign_in_through_window
start_export_through_window
wait_until 5000 eval '[ -n "$(descendants "$app_pid")" ]' || true
sleep 1.5
browser_processes="$(descendants "$app_pid")"
[ -n "$browser_processes" ] || fail "no browser is running under the program"
echo "peak memory during the export: $(peak_memory "$app_pid")"

asked=$(date +%s%N)
"$send_close" "$window" || fail "the close request could not be sent"
wait_until 5000 eval '! running "$app_pid"' || fail "the program still runs 5 seconds after the close request"
ended=$(date +%s%N)
status=0
wait "$app_pid" || status=$?
app_pid=""
echo "program ended $(( (ended - asked) / 1000000 )) ms after the close request, status $status"
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# The browser's processes were killed before the window went; give the last
# of them a moment to be gone.
survivors() { for pid in $browser_processes; do running "$pid" && echo "$pid"; done; true; }
wait_until 2000 eval '[ -z "$(survivors)" ]' || true
for pid in $(survivors); do
  fail "process $pid ($(tr '\0' ' ' < /proc/"$pid"/cmdline 2>/dev/null | cut -c1-80)) outlived the program"
done
folders="$(find "$work/tmp" -mindepth 1 -maxdepth 1 -name '*punchtally-browser-*')"
[ -z "$folders" ] || fail "a browser profile folder was left: $folders"
leftovers="$(find "$work" -maxdepth 1 -name '*.docx*')"
[ -z "$leftovers" ] || fail "a document was written: $leftovers"
echo "PASS"
