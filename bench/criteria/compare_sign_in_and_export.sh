#!/bin/sh
# Times a sign-in and export of two builds side by side: the benchmark of
# each build runs in turn, alternating over several rounds, so that both see
# the same machine load. Prints each round's mean time per build and the
# mean over all rounds.
# Usage: compare_sign_in_and_export.sh OLD_BENCH NEW_BENCH [ROUNDS]
set -eu
old=$1
new=$2
rounds=${3:-5}
mean_ms() {
  "$1" --benchmark_filter=BM_SignInAndExport --benchmark_format=csv 2>/dev/null |
    awk -F, '/BM_SignInAndExport/ { print $3 }'
}
round=1
while [ "$round" -le "$rounds" ]; do
  echo "$round $(mean_ms "$old") $(mean_ms "$new")"
  round=$((round + 1))
done | awk '
  { printf "round %d: old %.0f ms, new %.0f ms\n", $1, $2, $3; old += $2; new += $3; n++ }
  END { printf "mean of %d rounds: old %.0f ms, new %.0f ms, new is %.1f%% faster\n", n, old / n, new / n, (1 - new / old) * 100 }
'
