#!/bin/bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times Punchtally's sign-in and export beside a Selenium client running the
# same flow with the same chromium, chromedriver, launch arguments and
# page-load strategy, against one stand-in portal: the clients run in turn,
# alternating over several rounds, so that all see the same machine load.
# Prints each round and, per part of the flow (start of the browser session,
# sign-in, fill and submit, reading, quit, the whole flow without the quit),
# each client's median and its median over Punchtally's.
#
# BEFORE names the flow_phases program of another build (an earlier commit),
# which then runs in the same rounds as a third client, "before".
# A busy machine is where the clients differ most, so CPUS pins every client
# (taskset -c CPUS) and BUSY starts that many busy loops on the same CPUs in
# this script's own session, which stand for other work of the user.
#
# With BEFORE the build whose guard made a session of its own (a scheduling
# group of its own for the browser's tree), CPUS=4,5 BUSY=2 and 7 rounds, the
# medians were: start 1008 ms before, 645 after, Selenium 1136; the whole
# flow 3954, 2587, 2616; the quit 433, 147, 87. Without pinning, on 15 cores that
# other sessions kept busy (load 15 to 20), the builds were alike: start 317
# and 327 ms, Selenium 808 (of which its fixed half-second wait for
# chromedriver); the whole flow 1593, 1696, 1622.
# Usage: [BEFORE=OLD_BUILD/bench/criteria/flow_phases] [CPUS=2,3 BUSY=2] \
#          compare_with_selenium.sh BUILD_DIR [ROUNDS]
#   (needs python3-selenium for /usr/bin/python3)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$1
rounds=${2:-5}
before=${BEFORE:-}
cpus=${CPUS:-}
busy=${BUSY:-0}
# shellcheck source=scripts/lib/portal_and_window.sh
. "$here/../../scripts/lib/portal_and_window.sh"

work=$(mktemp -d)
busy_pids=()
finish() {
  for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_stand_in_portal
  rm -rf "$work"
}
trap finish EXIT

pinned() {
  if [ -n "$cpus" ]; then taskset -c "$cpus" "$@"; else "$@"; fi
}

start_stand_in_portal "$build/tools/portal_server/punchtally-portal" 0 "$work/portal.log"
portal=$(sed -n 's/^Listening on \(http[^ ]*\).*/\1/p' "$work/portal.log" | head -n1)
for _ in $(seq 1 "$busy"); do
  # Started directly, not through pinned, so that the id is the loop's own.
  if [ -n "$cpus" ]; then
    taskset -c "$cpus" sh -c 'while :; do :; done' > /dev/null 2>&1 &
  else
    sh -c 'while :; do :; done' > /dev/null 2>&1 &
  fi
  busy_pids+=($!)
done

for round in $(seq 1 "$rounds"); do
  if [ -n "$before" ]; then
    echo "round $round before $(pinned "$before" "$portal")"
  fi
  echo "round $round punchtally $(pinned "$build/bench/criteria/flow_phases" "$portal")"
  echo "round $round selenium $(pinned /usr/bin/python3 "$here/selenium_flow.py" "$portal")"
done | tee "$work/rounds"

awk '
  {
    if (!($3 in known)) { known[$3] = 1; clients[++client_count] = $3 }
    for (i = 4; i <= NF; i++) {
      split($i, field, "=")
      if (field[1] == "rows" || field[1] == "lines") continue
      if (!(field[1] in seen)) { seen[field[1]] = 1; order[++parts] = field[1] }
      count[$3, field[1]]++
      value[$3, field[1], count[$3, field[1]]] = field[2]
    }
  }
  function median(client, part,    n, i, j, t, sorted) {
    n = count[client, part]
    for (i = 1; i <= n; i++) sorted[i] = value[client, part, i]
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (sorted[j] < sorted[i]) { t = sorted[i]; sorted[i] = sorted[j]; sorted[j] = t }
    return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
  }
  END {
    printf "median of %d rounds (ms), and over punchtally:\n", count["punchtally", order[1]]
    for (p = 1; p <= parts; p++) {
      ours = median("punchtally", order[p])
      line = sprintf("  %-16s", order[p])
      for (c = 1; c <= client_count; c++) {
        theirs = median(clients[c], order[p])
        line = line sprintf("  %s %6.0f", clients[c], theirs)
        if (clients[c] != "punchtally") line = line sprintf(" (%.2f)", (ours > 0 ? theirs / ours : 0))
      }
      print line
    }
  }
' "$work/rounds"
