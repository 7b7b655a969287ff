#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X display of its own and ends that display,
# waiting for it to be gone, before returning the command's status.
# Xvfb chooses the display number itself (-displayfd): it takes the first
# number whose socket it can claim, and names it only once it accepts
# connections. xvfb-run instead guesses a free number from the lock files and
# does not wait for its server to end, so a server that is still shutting down
# can take the socket of the next test's display.
# A command that ends with status 75 says that its program could not reach the
# display. That has happened on a build machine, twice in many runs, for a
# reason its output did not show; so the display's state is printed for the
# next reader and the command runs again on a fresh display, three times at
# most. A run that needed a fresh display is counted: when
# PUNCHTALLY_DISPLAY_RETRIES names a file, a line naming the command, its
# retries and its outcome is added to it, for the test command's summary.
# Usage: on_virtual_display.sh COMMAND [ARGUMENT...]
set -euo pipefail

DISPLAY_LOST=75
ATTEMPTS=3

dir="$(mktemp -d)"
xvfb_pid=""
stop_display() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}
cleanup() {
  stop_display
  rm -rf "$dir"
}
trap cleanup EXIT

display_answers() { DISPLAY=":$1" timeout 10 xdpyinfo > /dev/null 2>&1; }

# What a reader of a failure needs to tell a dead server from one that
# refuses or one whose socket someone else took.
describe_display() {
  local number="$1"
  echo "-- display :$number --" >&2
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb $xvfb_pid is running" >&2
  else
    echo "Xvfb $xvfb_pid has ended" >&2
  fi
  display_answers "$number" && echo "xdpyinfo reaches it" >&2 || echo "xdpyinfo cannot reach it" >&2
  ls -la /tmp/.X11-unix >&2 2>&1 || true
  ls -la /tmp/.X*-lock >&2 2>&1 || true
  echo "Xvfb's log:" >&2
  cat "$dir/log" >&2 || true
}

# Starts Xvfb and sets display_number once a client can use the display. Not
# run in a subshell: Xvfb must stay this shell's child, to be waited for.
display_number=""
start_display() {
  : > "$dir/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display" 2>"$dir/log" &
  xvfb_pid=$!
  # The deadline is read from the clock; a loaded machine may start Xvfb slowly.
  local deadline=$(( $(date +%s) + 30 ))
  until [ -s "$dir/display" ] && grep -q '^[0-9][0-9]*$' "$dir/display"; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      echo "Xvfb ended before it named a display:" >&2
      cat "$dir/log" >&2
      return 1
    fi
    if [ "$(date +%s)" -ge "$deadline" ]; then
      echo "Xvfb named no display within 30 s:" >&2
      cat "$dir/log" >&2
      return 1
    fi
    sleep 0.05
  done
  display_number="$(cat "$dir/display")"
  until display_answers "$display_number"; do
    if [ "$(date +%s)" -ge "$deadline" ]; then
      echo "display :$display_number named by Xvfb does not answer" >&2
      describe_display "$display_number"
      return 1
    fi
    sleep 0.1
  done
}

retries=0
# Ends with the status given, first counting the retries when there were any.
finish() {
  local status="$1" outcome=passed
  [ "$status" -eq 0 ] || outcome="failed with status $status"
  if [ "$retries" -gt 0 ]; then
    echo "display retries: $retries" >&2
    if [ -n "${PUNCHTALLY_DISPLAY_RETRIES:-}" ]; then
      echo "$command_name: $retries display retries, $outcome" >> "$PUNCHTALLY_DISPLAY_RETRIES"
    fi
  fi
  exit "$status"
}
# The command with each path cut to its last part, for the summary.
command_name="$(for argument in "$@"; do printf '%s ' "${argument##*/}"; done)"
command_name="${command_name% }"

for attempt in $(seq 1 "$ATTEMPTS"); do
  if [ "$attempt" -gt 1 ]; then retries=$((retries + 1)); fi
  start_display || { stop_display; continue; }
  status=0
  DISPLAY=":$display_number" "$@" || status=$?
  if [ "$status" -ne "$DISPLAY_LOST" ]; then
    finish "$status"
  fi
  echo "attempt $attempt of $ATTEMPTS: the program could not reach display :$display_number" >&2
  describe_display "$display_number"
  stop_display
done
echo "no usable display in $ATTEMPTS attempts" >&2
finish 1
