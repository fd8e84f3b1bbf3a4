#!/usr/bin/env bash
# Sets up, builds and runs every test. Pass a preset name to use another build (e.g. asan).
# The default (dev) also builds the release programs and lets the monkey play 20,000 actions on
# each game scene with the release driver: the game as players get it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
preset=${1:-dev}
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
# As many tests at once as the machine has cores: more would only make each slower.
ctest --preset "$preset" -j"$(nproc)"
if [ "$preset" = dev ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j"$(nproc)" --target ritmora ritmora-cli
  bash scripts/monkey.sh build/release/shells/ritmora-cli build/release/monkey "${RITMORA_RELEASE_MONKEY_TOTAL:-40000}" 2
fi
