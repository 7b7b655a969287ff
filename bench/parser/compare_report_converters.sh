#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times two builds of punchtally-report on the same realistic report, runs
# alternating, and prints the median wall and processor time and the peak
# memory of each: the cost of a change to the converter, measured against the
# build before it.
# Arguments after RUNS go to the after build alone, "{work}" in them standing
# for the run's temporary folder (e.g. --audit {work}/audit.csv).
# Usage: compare_report_converters.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR [LINES] [RUNS] [AFTER_ARGS...]
set -euo pipefail
before="${1:?usage: compare_report_converters.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR [LINES] [RUNS]}"
after="${2:?usage: compare_report_converters.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR [LINES] [RUNS]}"
lines="${3:-200000}"
runs="${4:-25}"
shift $(($# < 4 ? $# : 4))
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$after/bench/parser/make_punch_report" "$lines" "$work/report.txt"
echo "report: $(wc -l <"$work/report.txt") lines, $(stat -c %s "$work/report.txt") bytes; $runs runs each"
/usr/bin/python3 - "$work" "$runs" "$before/tools/report_converter/punchtally-report" \
  "$after/tools/report_converter/punchtally-report" "$@" <<'PYTHON'
import os, statistics, subprocess, sys, time
work, runs, programs = sys.argv[1], int(sys.argv[2]), {"before": sys.argv[3], "after": sys.argv[4]}
extra = {"before": [], "after": [arg.replace("{work}", work) for arg in sys.argv[5:]]}
times = {name: [] for name in programs}
for _ in range(runs):
    for name, program in programs.items():
        start = time.perf_counter()
        child = subprocess.Popen([program, f"{work}/report.txt", "--start", "03-04-2024", "--end", "03-10-2024",
                                  "--output", f"{work}/{name}.docx"] + extra[name], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        if status != 0:
            sys.exit(f"{program} failed with status {status}")
        times[name].append((time.perf_counter() - start, usage.ru_utime + usage.ru_stime, usage.ru_maxrss * 1024))
size = os.path.getsize(f"{work}/report.txt")
for name, samples in times.items():
    wall = statistics.median(s[0] for s in samples) * 1000
    cpu = statistics.median(s[1] for s in samples) * 1000
    peak = max(s[2] for s in samples)
    print(f"{name:6}: wall {wall:7.1f} ms, processor {cpu:7.1f} ms (medians); "
          f"peak memory {peak / 2**20:6.1f} MiB, {peak / size:4.2f} times the report")
PYTHON
