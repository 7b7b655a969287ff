#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and ends that display,
# waiting for it to be gone, before returning the command's status.
# Xvfb chooses the display number itself (-displayfd): it takes the first
# number whose lock and socket it can claim, and names it only once it accepts
# connections. xvfb-run instead guesses a free number from the lock files and
# does not wait for its server to end, so a server that is still shutting down
# can take the socket of the next test's display.
# Usage: on_virtual_display.sh COMMAND [ARGUMENT...]
set -euo pipefail

dir="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display" 2>"$dir/log" &
xvfb_pid=$!

# The deadline is read from the clock; a loaded machine may start Xvfb slowly.
deadline=$(( $(date +%s) + 30 ))
until [ -s "$dir/display" ] && grep -q '^[0-9][0-9]*$' "$dir/display"; do
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb ended before it named a display:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  if [ "$(date +%s)" -ge "$deadline" ]; then
    echo "Xvfb named no display within 30 s:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.05
done

status=0
DISPLAY=":$(cat "$dir/display")" "$@" || status=$?
exit "$status"
