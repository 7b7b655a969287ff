#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times punchtally-report, whole process, on a realistic report of a million
# lines (about 44 MB). Usage: time_report_converter.sh BUILD_DIR [LINES]
set -euo pipefail
build="${1:?usage: time_report_converter.sh BUILD_DIR [LINES]}"
lines="${2:-1000000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$build/bench/parser/make_punch_report" "$lines" "$work/report.txt"
echo "report: $(wc -l <"$work/report.txt") lines, $(stat -c %s "$work/report.txt") bytes"
/usr/bin/time -v "$build/tools/report_converter/punchtally-report" "$work/report.txt" \
  --start 03-04-2024 --end 03-10-2024 --output "$work/summary.docx" >"$work/out" 2>"$work/time"
tail -n 3 "$work/out"
grep -E "Elapsed \(wall clock\)|User time|System time|Maximum resident set size" "$work/time"
