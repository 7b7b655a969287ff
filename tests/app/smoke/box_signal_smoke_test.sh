#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on an X display, opens the "Input Error" message by
# pressing "1) Login" without a password, and sends one termination signal
# (SIGNAL: TERM, INT, HUP or QUIT) while the message is open. The program must
# end within 5 seconds with status 0: the message closes first, then the
# window. Run under on_virtual_display.sh.
# Usage: box_signal_smoke_test.sh PUNCHTALLY SIGNAL
set -euo pipefail
program="$1" signal="$2"
title="ROSNET Punchtally v9"

work="$(mktemp -d)"
mkdir "$work/tmp"
portal_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "$0")/window_driving.sh"

start_program
press_login
wait_for_window "Input Error" 15000 > /dev/null || fail "no \"Input Error\" message after \"1) Login\" without a password"

asked=$(now_ms)
kill -s "$signal" "$app_pid"
wait_until 5000 eval '! running "$app_pid"' || fail "the program still runs 5 seconds after SIG$signal"
status=0
wait "$app_pid" || status=$?
app_pid=""
echo "program ended $(( $(now_ms) - asked )) ms after SIG$signal with the message open, status $status"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS"
