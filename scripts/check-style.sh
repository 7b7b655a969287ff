#!/usr/bin/env bash
# Checks the style of the tree: every C++ file formatted as .clang-format
# says, and clang-tidy clean (.clang-tidy, warnings as errors) over src/ and
# tools/. Takes the build folder whose compile_commands.json tidy reads.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "== format check (${#sources[@]} files) =="
clang-format-14 --dry-run --Werror "${sources[@]}"

mapfile -t units < <(git ls-files 'src/*.cpp' 'tools/*.cpp')
echo "== clang-tidy (${#units[@]} files) =="
run-clang-tidy-14 -p "$build" -j "$(nproc)" -quiet "${units[@]/#/$PWD/}" > "$build/clang-tidy.log" 2>&1 || {
  grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u
  echo "clang-tidy found problems (full output: $build/clang-tidy.log)"
  exit 1
}
echo "clang-tidy: clean"
