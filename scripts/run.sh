#!/usr/bin/env bash
# Builds Tarnwick and opens the window on the bundled sample maps, browsing them.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target tarnwick -j "$(nproc 2>/dev/null || echo 2)"
exec build/src/shell/tarnwick samples/*.pud "$@"
