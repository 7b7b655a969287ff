#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on an X display against the stand-in portal, signs
# in, and ends the session in one way (MODE):
#   TERM, INT, HUP, QUIT, KILL  the signal, sent while an export waits for its
#                               result; the program must end within 5 seconds
#   close-browser               the "Close Browser" button
#   close-window                the window manager's close request, idle
# Afterwards no process of the program's tree may run and no profile folder of
# the run may be left. Before the start, a profile folder left by a killed run
# and one that a live process still holds are planted: the sign-in removes the
# first and keeps the second. Run under on_virtual_display.sh.
# Usage: lifetime_smoke_test.sh PUNCHTALLY PORTAL CONSTANTS_TEMPLATE SEND_CLOSE_REQUEST MODE
set -euo pipefail
program="$1" portal="$2" constants="$3" send_close="$4" mode="$5"
title="ROSNET Punchtally v9"

work="$(mktemp -d)"
mkdir "$work/tmp"
portal_pid="" app_pid="" holder_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null || true
  stop_portal
  [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/window_driving.sh"
profile_folders() { find "$work/tmp" -mindepth 1 -maxdepth 1 -name '*punchtally-browser-*' | sort; }

# A folder as a killed run leaves it, and one a live process still holds.
stale="$work/tmp/punchtally-browser-stale1"
held="$work/tmp/punchtally-browser-held01"
mkdir -p "$stale/profile/Default" "$held/profile/Default"
echo cookie > "$stale/profile/Default/Cookies"
echo cookie > "$held/profile/Default/Cookies"
flock --no-fork "$held" sleep 600 > /dev/null 2>&1 &
holder_pid=$!

start_portal "$portal" "$constants"

start_program

sign_in_through_window

tree="$(descendants "$app_pid")"
[ -n "$tree" ] || fail "no browser is running under the program"
[ -d "$stale" ] && fail "the folder of a killed run is still there after the sign-in"
[ -f "$held/profile/Default/Cookies" ] || fail "the folder held by a live process was removed"
own="$(profile_folders | grep -v -e "$held" || true)"
[ "$(echo "$own" | grep -c .)" -eq 1 ] || fail "expected one profile folder of this run, found: $own"
echo "signed in: $(echo "$tree" | wc -w) processes below the program, profile folder $own"

case "$mode" in
  TERM|INT|HUP|QUIT|KILL)
    start_export_through_window
    sleep 1.5
    asked=$(now_ms)
    kill -s "$mode" "$app_pid"
    # The 5 seconds are the orderly shutdown's; how long the kernel takes to
    # tear down a killed process is not the program's to choose.
    limit=5
    [ "$mode" = KILL ] && limit=20
    wait_until $((limit * 1000)) eval '! running "$app_pid"' ||
      fail "the program still runs $limit seconds after SIG$mode"
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    echo "program ended $(( $(now_ms) - asked )) ms after SIG$mode, status $status"
    if [ "$mode" = KILL ]; then
      [ "$status" -eq 137 ] || fail "status $status after SIGKILL"
    else
      [ "$status" -eq 0 ] || fail "the program ended with status $status: its shutdown did not run"
    fi
    ;;
  close-browser)
    asked=$(now_ms)
    press_close_browser
    # The close is done when the guard process, the program's only child of
    # the browser's tree, has ended.
    wait_until 5000 eval '[ -z "$(descendants "$app_pid")" ]' || fail "the browser's tree still runs 5 seconds after the button"
    echo "browser closed $(( $(now_ms) - asked )) ms after the button"
    running "$app_pid" || fail "the program ended"
    ;;
  close-window)
    asked=$(now_ms)
    "$send_close" "$window" || fail "the close request could not be sent"
    wait_until 5000 eval '! running "$app_pid"' || fail "the program still runs 5 seconds after the close request"
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    echo "program ended $(( $(now_ms) - asked )) ms after the close request, status $status"
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    ;;
  *) fail "unknown mode $mode" ;;
esac

# Every process of the tree must be gone 5 seconds after the signal at most.
left_of_tree() { for pid in $tree; do running "$pid" && echo "$pid"; done; true; }
wait_until 5000 eval '[ -z "$(left_of_tree)" ]' || true
for pid in $(left_of_tree); do
  fail "process $pid ($(tr '\0' ' ' < /proc/"$pid"/cmdline 2>/dev/null | cut -c1-80)) outlived the close"
done
[ -d "$own" ] && fail "the profile folder $own is still there"
[ -f "$held/profile/Default/Cookies" ] || fail "the folder held by a live process was removed"
echo "PASS"
