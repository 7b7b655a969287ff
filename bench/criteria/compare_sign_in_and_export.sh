#!/bin/sh
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times a sign-in and export of two builds side by side: the benchmark of
# each build runs in turn, alternating over several rounds, so that both see
# the same machine load. Prints each round's mean time per build and the
# median over all rounds. CASE picks the benchmark by its name (default
# BM_SignInAndExport: light pages, the program's own page-load strategy);
# for example BM_SignInAndExportHeavyPages, or
# BM_SignInAndExportNormalLoad/heavy_pages for WebDriver's default strategy.
# Passing the same build twice with two cases compares the cases instead:
# OLD_CASE names the old build's case when it differs.
# Usage: compare_sign_in_and_export.sh OLD_BENCH NEW_BENCH [ROUNDS] [CASE] [OLD_CASE]
set -eu
old=$1
new=$2
rounds=${3:-5}
case=${4:-BM_SignInAndExport}
old_case=${5:-$case}
mean_ms() {
  "$1" --benchmark_filter="^$2/iterations" --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="$2" 'index($1, "\"" name "/iterations") == 1 { print $3 }'
}
round=1
while [ "$round" -le "$rounds" ]; do
  echo "$round $(mean_ms "$old" "$old_case") $(mean_ms "$new" "$case")"
  round=$((round + 1))
done | sort -k1,1n | awk '
  { printf "round %d: old %.0f ms, new %.0f ms\n", $1, $2, $3; old[NR] = $2; new[NR] = $3; n++ }
  function median(values, count,    i, j, t) {
    for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++) if (values[j] < values[i]) { t = values[i]; values[i] = values[j]; values[j] = t }
    return count % 2 ? values[(count + 1) / 2] : (values[count / 2] + values[count / 2 + 1]) / 2
  }
  END {
    o = median(old, n); w = median(new, n)
    printf "median of %d rounds: old %.0f ms, new %.0f ms, new/old %.2f\n", n, o, w, w / o
  }
'
