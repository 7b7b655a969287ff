# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The stand-in portal's start and the driving of Punchtally's window, for the
# scripts that do either: the smoke tests, the documentation pictures and the
# demo launcher. Sourced. Functions return a status rather than end the
# script, so that each caller reports a failure its own way.

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Polls until a command succeeds or the given milliseconds have passed, by the
# clock rather than by a count of rounds, which a loaded machine stretches.
wait_until() {
  local limit_ms="$1" deadline
  shift
  deadline=$(( $(now_ms) + limit_ms ))
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The stand-in portal.

# Starts PORTAL (the punchtally-portal program) on PORT with its output in
# LOG, sets portal_pid, and returns once it says that it listens. Returns 1,
# with the portal's output on standard error, when it ends first or does not
# listen within LIMIT_MS (30 s when not given).
# Usage: start_stand_in_portal PORTAL PORT LOG [LIMIT_MS]
start_stand_in_portal() {
  local program="$1" port="$2" log="$3" limit_ms="${4:-30000}"
  "$program" --port "$port" > "$log" 2>&1 &
  portal_pid=$!
  if wait_until "$limit_ms" portal_listens_or_ended "$log" && grep -q Listening "$log"; then
    return 0
  fi
  echo "the stand-in portal did not start on port $port:" >&2
  cat "$log" >&2
  return 1
}

# True once the portal has said in LOG that it listens, or has ended.
portal_listens_or_ended() { grep -q Listening "$1" || ! kill -0 "$portal_pid" 2>/dev/null; }

# Stops the portal that start_stand_in_portal started and waits for it, so
# that a later start finds the port free.
stop_stand_in_portal() {
  if [ -n "${portal_pid:-}" ]; then
    kill "$portal_pid" 2>/dev/null || true
    wait "$portal_pid" 2>/dev/null || true
    portal_pid=""
  fi
}

# The window, through xdotool on the display in DISPLAY.

window_id() { xdotool search --name "^$1\$" 2>/dev/null | head -n1 || true; }
window_shown() { [ -n "$(window_id "$1")" ]; }
# Prints the id of the window titled TITLE once it shows; returns 1 when it
# does not within LIMIT_MS (15 s when not given).
# Usage: wait_for_window TITLE [LIMIT_MS]
wait_for_window() {
  wait_until "${2:-15000}" window_shown "$1" || return 1
  window_id "$1"
}

# Gives a window the input focus and returns once it has it; xdotool's own
# wait has no end, so each try is cut short.
focus_window() { timeout 5 xdotool windowfocus --sync "$1" 2> /dev/null; }

# The window's controls counted in Tab presses from the user name, read from
# the window's own table of its controls in focus order (a key's "_" as "-").
declare -A TABS_FROM_USER_NAME=()
read_focus_order() {
  local key presses=0
  while read -r key; do
    TABS_FROM_USER_NAME[${key//_/-}]=$presses
    presses=$((presses + 1))
  done < <(sed -n 's/^WINDOW_CONTROL(\([a-z_]*\),.*/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")/../../src/app/window_controls.def")
}
read_focus_order

# Tab presses as xdotool key names.
tabs() { local n; for ((n = 0; n < $1; n++)); do printf 'Tab '; done; }

# Clicks into the user name of the window WINDOW once it has the input focus.
# Keys go to the window with the focus, in order after the click, so the
# typing that follows waits for that focus, not for a fixed time.
click_user_name() {
  wait_until 15000 focus_window "$1" || return 1
  xdotool mousemove --window "$1" 430 30 click 1
}

# Presses the control CONTROL (a name of TABS_FROM_USER_NAME) with the space
# bar. Usage: press_control WINDOW CONTROL
press_control() {
  click_user_name "$1" || return 1
  # shellcheck disable=SC2046 # one key name per Tab
  xdotool key $(tabs "${TABS_FROM_USER_NAME[$2]}") space
}

# Types the password and the two dates, ticks "Run headless" and presses
# "1) Login"; the user name is the window's default.
# Usage: type_sign_in WINDOW PASSWORD START_DATE END_DATE
type_sign_in() {
  local window="$1" password="$2" start="$3" end="$4"
  click_user_name "$window" || return 1
  xdotool key Tab type --delay 5 "$password"
  xdotool key Tab type --delay 5 "$start"
  xdotool key Tab type --delay 5 "$end"
  # shellcheck disable=SC2046 # one key name per Tab
  xdotool key $(tabs $(( TABS_FROM_USER_NAME[headless] - TABS_FROM_USER_NAME[end-date] ))) space \
    $(tabs $(( TABS_FROM_USER_NAME[login] - TABS_FROM_USER_NAME[headless] ))) space
}

# Presses Return in the box titled TITLE once it shows, and returns once it
# has closed; returns 1 when it does not show or close within LIMIT_MS (15 s
# when not given). Usage: dismiss_box TITLE [LIMIT_MS]
dismiss_box() {
  local box
  box="$(wait_for_window "$1" "${2:-15000}")" || return 1
  wait_until 15000 focus_window "$box" || return 1
  xdotool key Return
  wait_until 15000 window_gone "$1"
}
window_gone() { ! window_shown "$1"; }
