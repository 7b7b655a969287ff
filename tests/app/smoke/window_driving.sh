# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the smoke tests that drive the real program's window: the test's
# failure report, process lookups, the program's start and the sign-in.
# Sourced; expects `work` (a scratch folder), `program` and `title`, and sets
# `portal_pid`, `app_pid` and `window`. The portal's start and the keyboard
# order of the window come from the scripts' shared library.
. "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/lib/portal_and_window.sh"

# The program's standard error goes to a file, not through a pipe whose
# reader would count as one of its processes; a failure shows it.
fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/program.err" ]; then
    echo "-- the program's standard error --" >&2
    cat "$work/program.err" >&2
  fi
  exit 1
}

# Every descendant of a process, at all depths (this kernel may lack
# /proc/<pid>/task/<tid>/children).
descendants() {
  ps -e -o pid=,ppid= | awk -v root="$1" '
    { parent[$1] = $2 }
    END {
      changed = 1; inside[root] = 1
      while (changed) {
        changed = 0
        for (pid in parent) if (!(pid in inside) && (parent[pid] in inside)) { inside[pid] = 1; changed = 1 }
      }
      for (pid in inside) if (pid != root) print pid
    }'
}

# The state is read in one go: the shell may reap an ended child of its own
# between two looks at /proc, and a missing file must read as "ended".
running() {
  local state
  state="$(awk '/^State:/ { print $2; exit }' "/proc/$1/status" 2>/dev/null || true)"
  [ -n "$state" ] && [ "$state" != Z ]
}

peak_memory() { awk '/VmHWM/ {print $2 " " $3}' "/proc/$1/status"; }

# Starts the program with HOME and TMPDIR in the scratch folder and waits for
# its window titled $title; sets app_pid and window. A program that could not
# reach the display ends the test with status 75, which on_virtual_display.sh
# answers with a fresh display.
start_program() {
  HOME="$work" TMPDIR="$work/tmp" "$program" 2> "$work/program.err" &
  app_pid=$!
  wait_until 15000 eval 'window_shown "$title" || ! running "$app_pid"' || true
  window="$(window_id "$title")"
  [ -n "$window" ] && return 0
  if ! running "$app_pid" && grep -q "could not connect to display" "$work/program.err"; then
    cat "$work/program.err" >&2
    exit 75
  fi
  fail "no window titled \"$title\""
}

# Starts the stand-in portal PORTAL on a port the system picks, and makes the
# build constants that the program links at its start from TEMPLATE with that
# port: no fixed port that another run on the machine could hold. Needs CXX.
# Usage: start_portal PORTAL TEMPLATE
start_portal() {
  start_stand_in_portal "$1" 0 "$work/portal.out" || fail "the stand-in portal did not start"
  local port
  port="$(sed -n 's|^Listening on http://127\.0\.0\.1:\([0-9]*\)/$|\1|p' "$work/portal.out")"
  [ -n "$port" ] || fail "the stand-in portal did not say its port"
  mkdir -p "$work/lib"
  sed "s/@SMOKE_PORT@/$port/g" "$2" > "$work/lib/constants.cpp"
  "$CXX" -shared -fPIC -o "$work/lib/lib$(basename "$2" .cpp.in).so" "$work/lib/constants.cpp" ||
    fail "the build constants for port $port could not be made"
  export LD_LIBRARY_PATH="$work/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
  echo "stand-in portal on port $port"
}
stop_portal() { stop_stand_in_portal; }

press_button() { press_control "$window" "$1" || fail "the window did not take the input focus"; }

sign_in_through_window() {
  type_sign_in "$window" "punchtally-demo" "03-04-2024" "03-10-2024" || fail "the window did not take the input focus"
  # A browser's start and the sign-in take seconds, more on a loaded machine.
  dismiss_box "Logged In" 60000 || fail "no \"Logged In\" dialog, or it stayed open"
}

press_login() { press_button login; }
start_export_through_window() { press_button run-export; }
press_close_browser() { press_button close-browser; }
