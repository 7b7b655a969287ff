#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The window program's command line, without any display: each case gives the
# arguments, where standard output goes, the exit status, and the start of
# standard output and the whole of standard error.
# Usage: command_line_test.sh PUNCHTALLY VERSION
set -uo pipefail
program="$1" version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
try_help="Try 'punchtally --help' for more information."
full="punchtally: cannot write to standard output: No space left on device"

failures=0
check() {  # NAME STDOUT-TARGET STATUS OUT-START ERR ARGS...
  local name="$1" target="$2" want_status="$3" want_out="$4" want_err="$5"
  shift 5
  [ "$target" = file ] && target="$work/out"
  : > "$work/out"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$program" "$@" > "$target" 2> "$work/err" < /dev/null
  local status=$?
  local out err
  out="$(cat "$work/out")" err="$(cat "$work/err")"
  if [ "$status" -ne "$want_status" ] || [ "${out#"$want_out"}" = "$out" -a -n "$want_out" ] ||
     [ -z "$want_out" -a -n "$out" ] || [ "$err" != "$want_err" ]; then
    echo "FAIL $name: status $status (want $want_status)"
    echo "  stdout: $(head -c 300 "$work/out")"
    echo "  stderr: $err"
    echo "  wanted stderr: $want_err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

check help file 0 "Usage: punchtally [OPTION]..." "" --help
check short-help file 0 "Usage: punchtally [OPTION]..." "" -h
check version file 0 "punchtally (ROSNET Punchtally) $version
License GPLv3+" "" --version
check version-by-a-prefix file 0 "punchtally (ROSNET Punchtally) $version
License GPLv3+" "" --vers
check help-by-a-prefix file 0 "Usage: punchtally [OPTION]..." "" --h
check unknown-option file 2 "" "punchtally: unrecognized option '--bogus'
$try_help" --bogus
check qt-option file 2 "" "punchtally: unrecognized option '-platform'
$try_help" -platform offscreen
check operand file 2 "" "punchtally: unexpected argument 'report.txt'
$try_help" report.txt
check operand-after-dash-dash file 2 "" "punchtally: unexpected argument '--help'
$try_help" -- --help
check value-for-a-flag file 2 "" "punchtally: option '--version' doesn't allow an argument
$try_help" --version=2
check no-desktop file 1 "" "punchtally: cannot open the window: no graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)"
check help-to-a-full-device /dev/full 1 "" "$full" --help
check version-to-a-full-device /dev/full 1 "" "$full" --version

# A display that is named but cannot be reached: Qt's message, then ours, and
# status 1 rather than an abort.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9876 timeout 60 "$program" > "$work/out" 2> "$work/err" < /dev/null
status=$?
if [ "$status" -eq 1 ] && grep -q "could not connect to display" "$work/err" &&
   [ "$(tail -n 1 "$work/err")" = "punchtally: cannot open the window: Qt found no display it can use" ]; then
  echo "ok   unreachable-display"
else
  echo "FAIL unreachable-display: status $status (want 1)"
  echo "  stderr: $(cat "$work/err")"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
