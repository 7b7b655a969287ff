#!/bin/sh
# Counts the WebDriver commands that one export sends, from chromedriver's own
# verbose log: a wrapper named chromedriver, first on PATH, adds the log
# options, and the commands between the benchmark's two marker scripts are
# counted for every timed run.
# Usage: count_webdriver_commands.sh path/to/criteria_bench
set -eu
bench=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat > "$dir/chromedriver" <<WRAPPER
#!/bin/sh
exec /usr/bin/chromedriver --verbose --log-path="$dir/chromedriver.log" "\$@"
WRAPPER
chmod +x "$dir/chromedriver"
PATH="$dir:$PATH" "$bench" --benchmark_format=console >/dev/null
awk '
  / COMMAND / { commands++ }
  /"script": "return .punchtally-export-begin/ { start = commands }
  /"script": "return .punchtally-export-end/ { runs++; total += commands - start - 1 }
  END { if (runs) printf "%d runs, %.1f WebDriver commands per export\n", runs, total / runs }
' "$dir/chromedriver.log"
