#!/bin/sh
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the WebDriver commands of the benchmark's runs, from chromedriver's
# own verbose log: a wrapper named chromedriver, first on PATH, adds the log
# options. An export alone is counted between its two marker scripts; a
# sign-in and export from the session's creation (its New Session command
# included) to the marker script after it. Each chromedriver the benchmark
# starts appends to the one log.
# Usage: count_webdriver_commands.sh path/to/criteria_bench
set -eu
bench=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/chromedriver" <<WRAPPER
#!/bin/sh
exec /usr/bin/chromedriver --verbose --append-log --log-path="$dir/chromedriver.log" "\$@"
WRAPPER
chmod +x "$dir/chromedriver"
PATH="$dir:$PATH" "$bench" --benchmark_format=console >/dev/null
awk '
  / COMMAND / { commands++ }
  / COMMAND InitSession/ { session_start = commands - 1 }
  /"script": "return .punchtally-export-begin/ { start = commands }
  /"script": "return .punchtally-export-end/ { runs++; total += commands - start - 1 }
  /"script": "return .punchtally-sign-in-end/ { sign_ins++; sign_in_total += commands - session_start - 1 }
  END {
    if (runs) printf "%d runs, %.1f WebDriver commands per export\n", runs, total / runs
    if (sign_ins) printf "%d runs, %.1f WebDriver commands per sign-in and export\n", sign_ins, sign_in_total / sign_ins
  }
' "$dir/chromedriver.log"
