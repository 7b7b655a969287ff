# Shared by the smoke tests that drive the real program's window: process
# and window lookups, the stand-in portal's start and the sign-in through the
# keyboard. Sourced; expects `work` (a scratch folder), `program` and `title`,
# and sets `portal_pid`, `app_pid` and `window`.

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
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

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

peak_memory() { awk '/VmHWM/ {print $2 " " $3}' "/proc/$1/status"; }

window_id() { xdotool search --name "^$1\$" 2>/dev/null | head -n1 || true; }
window_shown() { [ -n "$(window_id "$1")" ]; }
# Waits up to the given milliseconds (15 s when not given) for a window.
wait_for_window() {
  wait_until "${2:-15000}" window_shown "$1" || return 1
  window_id "$1"
}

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

# Waited for, so that a run again on a fresh display finds the port free.
stop_portal() { [ -n "$portal_pid" ] && { kill "$portal_pid" 2>/dev/null; wait "$portal_pid" 2>/dev/null; } || true; }

start_portal() {
  "$1" --port "$2" > "$work/portal.out" &
  portal_pid=$!
  wait_until 5000 grep -q Listening "$work/portal.out" || fail "the stand-in portal did not start"
}

# Gives a window the input focus and returns once it has it; xdotool's own
# wait has no end, so each try is cut short.
focus_window() { timeout 5 xdotool windowfocus --sync "$1" 2> /dev/null; }

# Fields in focus order from the user name: password, start date, end date,
# output file, Browse, Run headless, then the four action buttons. Keys go to
# the window with the input focus, in order after the click, so the typing
# waits for that focus, not for a fixed time.
click_user_name() {
  wait_until 15000 focus_window "$window" || fail "the window did not take the input focus"
  xdotool mousemove --window "$window" 430 30 click 1
}
press_button() {
  local tabs="$1" keys=()
  for _ in $(seq 1 "$tabs"); do keys+=(Tab); done
  click_user_name
  xdotool key "${keys[@]}" space
}

sign_in_through_window() {
  click_user_name
  xdotool key Tab type --delay 5 "punchtally-demo"
  xdotool key Tab type --delay 5 "03-04-2024"
  xdotool key Tab type --delay 5 "03-10-2024"
  xdotool key Tab Tab Tab space Tab space
  local dialog
  # A browser's start and the sign-in take seconds, more on a loaded machine.
  dialog="$(wait_for_window "Logged In" 60000)" || fail "no \"Logged In\" dialog"
  wait_until 15000 focus_window "$dialog" || fail "the \"Logged In\" dialog did not take the input focus"
  xdotool key Return
  wait_until 15000 eval '! window_shown "Logged In"' || fail "the \"Logged In\" dialog stayed open"
}

press_login() { press_button 7; }
start_export_through_window() { press_button 9; }
press_close_browser() { press_button 10; }
