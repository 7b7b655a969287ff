#!/usr/bin/env bash
# Installs what is missing, builds the tool and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$(nproc)"
echo "The window is not there yet: the build succeeded, and the desktop program comes with a later change."
