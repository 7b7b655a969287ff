#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the style of the tree: every C++ file formatted as .clang-format
# says, and clang-tidy clean (.clang-tidy, warnings as errors) over src/,
# tools/, tests/ and bench/. Takes the build folder whose compile_commands.json
# tidy reads.
# Usage: check-style.sh [--format-only] [BUILD_FOLDER]
# clang-tidy over every file takes about 13 minutes on two cores, more than
# the test command can spend, so that command checks the format only; run the
# whole check before a change is merged.
set -euo pipefail
cd "$(dirname "$0")/.."

format_only=false
if [ "${1:-}" = "--format-only" ]; then
  format_only=true
  shift
fi
build="${1:-build/release}"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "== format check (${#sources[@]} files) =="
clang-format-14 --dry-run --Werror "${sources[@]}"
echo "format: clean"
if [ "$format_only" = true ]; then
  exit 0
fi

mapfile -t units < <(git ls-files 'src/*.cpp' 'tools/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
echo "== clang-tidy (${#units[@]} files) =="
run-clang-tidy-14 -p "$build" -j "$(nproc)" -quiet "${units[@]/#/$PWD/}" > "$build/clang-tidy.log" 2>&1 || {
  grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u
  echo "clang-tidy found problems (full output: $build/clang-tidy.log)"
  exit 1
}
echo "clang-tidy: clean"
