#!/usr/bin/env bash
# Starts the real program on an X display against the stand-in portal, signs
# in, and ends the session in one way (MODE):
#   TERM, INT, HUP, QUIT, KILL  the signal, sent while an export waits for its
#                               result; the program must end within 5 seconds
#   close-browser               the "Close Browser" button
#   close-window                the window manager's close request, idle
# Afterwards no process of the program's tree may run and no profile folder of
# the run may be left. Before the start, a profile folder left by a killed run
# and one that a live process still holds are planted: the sign-in removes the
# first and keeps the second. Run under `xvfb-run -a`.
# Usage: lifetime_smoke_test.sh PUNCHTALLY PORTAL PORT SEND_CLOSE_REQUEST MODE
set -euo pipefail
program="$1" portal="$2" port="$3" send_close="$4" mode="$5"
title="ROSNET Punchtally v9"

work="$(mktemp -d)"
mkdir "$work/tmp"
portal_pid="" app_pid="" holder_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null || true
  [ -n "$portal_pid" ] && kill "$portal_pid" 2>/dev/null || true
  [ -n "$holder_pid" ] && kill "$holder_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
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
running() { [ -d "/proc/$1" ] && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
profile_folders() { find "$work/tmp" -mindepth 1 -maxdepth 1 -name '*punchtally-browser-*' | sort; }
wait_for_window() {
  for _ in $(seq 1 300); do
    id="$(xdotool search --name "^$1\$" 2>/dev/null | head -n1 || true)"
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.05
  done
  return 1
}

# A folder as a killed run leaves it, and one a live process still holds.
stale="$work/tmp/punchtally-browser-stale1"
held="$work/tmp/punchtally-browser-held01"
mkdir -p "$stale/profile/Default" "$held/profile/Default"
echo cookie > "$stale/profile/Default/Cookies"
echo cookie > "$held/profile/Default/Cookies"
flock --no-fork "$held" sleep 600 > /dev/null 2>&1 &
holder_pid=$!

"$portal" --port "$port" > "$work/portal.out" &
portal_pid=$!
for _ in $(seq 1 100); do grep -q Listening "$work/portal.out" 2>/dev/null && break; sleep 0.05; done
grep -q Listening "$work/portal.out" || fail "the stand-in portal did not start"

HOME="$work" TMPDIR="$work/tmp" "$program" &
app_pid=$!
window="$(wait_for_window "$title")" || fail "no window titled \"$title\""
sleep 0.5

click_user_name() {
  xdotool mousemove --window "$window" 430 30 click 1
  sleep 0.2
}
click_user_name
xdotool key Tab type --delay 5 "punchtally-demo"
xdotool key Tab type --delay 5 "03-04-2024"
xdotool key Tab type --delay 5 "03-10-2024"
xdotool key Tab Tab Tab space Tab space
dialog="$(wait_for_window "Logged In")" || fail "no \"Logged In\" dialog"
xdotool windowfocus --sync "$dialog" key Return
sleep 0.3

tree="$(descendants "$app_pid")"
[ -n "$tree" ] || fail "no browser is running under the program"
[ -d "$stale" ] && fail "the folder of a killed run is still there after the sign-in"
[ -f "$held/profile/Default/Cookies" ] || fail "the folder held by a live process was removed"
own="$(profile_folders | grep -v -e "$held" || true)"
[ "$(echo "$own" | grep -c .)" -eq 1 ] || fail "expected one profile folder of this run, found: $own"
echo "signed in: $(echo "$tree" | wc -w) processes below the program, profile folder $own"

case "$mode" in
  TERM|INT|HUP|QUIT|KILL)
    click_user_name
    xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab space
    sleep 1.5
    asked=$(now_ms)
    kill -s "$mode" "$app_pid"
    # The 5 seconds are the orderly shutdown's; how long the kernel takes to
    # tear down a killed process is not the program's to choose.
    limit=100
    [ "$mode" = KILL ] && limit=400
    for _ in $(seq 1 "$limit"); do running "$app_pid" || break; sleep 0.05; done
    running "$app_pid" && fail "the program still runs $((limit / 20)) seconds after SIG$mode: $(grep State /proc/$app_pid/status)"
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
    click_user_name
    asked=$(now_ms)
    xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
    # The close is done when the guard process, the program's only child of
    # the browser's tree, has ended.
    for _ in $(seq 1 200); do [ -z "$(descendants "$app_pid")" ] && break; sleep 0.025; done
    echo "browser closed $(( $(now_ms) - asked )) ms after the button"
    running "$app_pid" || fail "the program ended"
    ;;
  close-window)
    asked=$(now_ms)
    "$send_close" "$window" || fail "the close request could not be sent"
    for _ in $(seq 1 100); do running "$app_pid" || break; sleep 0.05; done
    running "$app_pid" && fail "the program still runs 5 seconds after the close request"
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    echo "program ended $(( $(now_ms) - asked )) ms after the close request, status $status"
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    ;;
  *) fail "unknown mode $mode" ;;
esac

# Every process of the tree must be gone 5 seconds after the signal at most.
for _ in $(seq 1 100); do
  left=""
  for pid in $tree; do running "$pid" && left="$left $pid"; done
  [ -z "$left" ] && break
  sleep 0.05
done
for pid in $left; do
  fail "process $pid ($(tr '\0' ' ' < /proc/"$pid"/cmdline 2>/dev/null | cut -c1-80)) outlived the close"
done
[ -d "$own" ] && fail "the profile folder $own is still there"
[ -f "$held/profile/Default/Cookies" ] || fail "the folder held by a live process was removed"
echo "PASS"
