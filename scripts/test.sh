#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 ROSNET Punchtally developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs the tests twice: a normal
# build (warnings are errors; the format is checked with clang-format) runs
# every test and then builds and checks the Debian packages
# (scripts/package-check.sh), and an AddressSanitizer + UndefinedBehaviorSanitizer build with
# clang runs every test but the "pages" suites (see tests/portal) and the
# parser's fuzz target for a bounded time. clang-tidy over the whole tree is
# the longer check of scripts/check-style.sh, run before a change is merged.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

JOBS="$(nproc)"
export CTEST_OUTPUT_ON_FAILURE=1

# The smoke tests that needed a fresh display (see on_virtual_display.sh),
# listed at the end whatever the outcome: a retry that passed is no failure,
# but it should not pass unseen.
RETRY_FILES=(build/release/display-retries.txt build/asan/display-retries.txt)
rm -f "${RETRY_FILES[@]}"
print_display_retries() {
  echo "== display retries of the smoke tests =="
  local file any=no
  for file in "${RETRY_FILES[@]}"; do
    [ -s "$file" ] || continue
    any=yes
    sed "s|^|${file%/*}: |" "$file"
  done
  [ "$any" = yes ] || echo "none"
}
trap print_display_retries EXIT

echo "== normal build =="
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPUNCHTALLY_WERROR=ON
cmake --build build/release -j "$JOBS"
bash scripts/check-style.sh --format-only build/release
ctest --test-dir build/release -j "$JOBS" --timeout 600

echo "== Debian packages =="
bash scripts/package-check.sh build/release

echo "== sanitizer build (ASan + UBSan) =="
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPUNCHTALLY_WERROR=ON \
  -DCMAKE_CXX_COMPILER=clang++-14 -DPUNCHTALLY_SANITIZE=address,undefined \
  -DPUNCHTALLY_BUILD_FUZZ=ON -DPUNCHTALLY_BUILD_BENCH=OFF
cmake --build build/asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" \
  ctest --test-dir build/asan -j "$JOBS" --timeout 900 --label-exclude pages
