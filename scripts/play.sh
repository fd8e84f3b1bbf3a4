#!/usr/bin/env bash
# Sets up, builds and starts the game in a window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target ritmora ritmora-cli
exec ./build/release/shells/ritmora "$@"
