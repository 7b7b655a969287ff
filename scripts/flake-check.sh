#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the whole suite of a built tree several times while the browser suites
# run again and again beside it, so that every test meets a loaded machine.
# A test that depends on speed shows here as a failure in some rounds only.
# The check fails when a round fails or a beside run that finished failed;
# the beside run that the check's end cuts short does not count.
# Usage: flake-check.sh [ROUNDS] [BUILD_FOLDER]
# The smoke tests (label "gui") stay out of the beside runs: they share one
# fixed portal port, which only a single ctest run keeps to one at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-3}"
build="${2:-build/release}"
jobs="$(nproc)"
logs="$(mktemp -d)"
rm -f "$build/display-retries.txt"

beside_pid=""
stop_beside() {
  if [ -n "$beside_pid" ]; then
    # Marked first, so that a run ended by the stop writes no status.
    touch "$logs/stopping"
    kill -- "-$beside_pid" 2>/dev/null || true
    wait "$beside_pid" 2>/dev/null || true
    beside_pid=""
  fi
}
trap stop_beside EXIT

# The beside runs form a process group of their own, so that they end as one.
# Each finished run leaves its status beside its log.
set -m
(
  n=0
  while true; do
    n=$((n + 1))
    status=0
    ctest --test-dir "$build" -j "$jobs" -L browser -LE gui --timeout 600 > "$logs/beside-$n.log" 2>&1 || status=$?
    [ -e "$logs/stopping" ] && break
    echo "$status" > "$logs/beside-$n.status"
  done
) &
beside_pid=$!
set +m

failed_rounds=0
for round in $(seq 1 "$rounds"); do
  status=passed
  ctest --test-dir "$build" -j "$jobs" --timeout 600 > "$logs/round-$round.log" 2>&1 || status=failed
  [ "$status" = passed ] || failed_rounds=$((failed_rounds + 1))
  echo "round $round: $status: $(grep -E 'tests passed' "$logs/round-$round.log" || echo 'no summary')"
  grep -E '^\s+[0-9]+ - ' "$logs/round-$round.log" || true
done
stop_beside

echo "beside runs:"
failed_beside=0
for log in "$logs"/beside-*.log; do
  status_file="${log%.log}.status"
  if [ ! -e "$status_file" ]; then
    echo "  $(basename "$log"): ended by the check"
    continue
  fi
  outcome=passed
  if [ "$(cat "$status_file")" -ne 0 ]; then
    outcome=failed
    failed_beside=$((failed_beside + 1))
  fi
  echo "  $(basename "$log"): $outcome: $(grep -E 'tests passed' "$log" || echo 'no summary')"
  grep -E '^\s+[0-9]+ - ' "$log" || true
done
echo "display retries: $(cat "$build/display-retries.txt" 2>/dev/null || echo none)"
echo "logs: $logs"
echo "$failed_rounds of $rounds rounds failed; $failed_beside beside runs failed"
[ "$failed_rounds" -eq 0 ] && [ "$failed_beside" -eq 0 ]
