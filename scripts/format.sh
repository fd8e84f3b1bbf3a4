#!/usr/bin/env bash
# Formats the tree's C++ with clang-format and the tree's .clang-format; `check` changes nothing
# and lists the files that differ (exit 1 when any does).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "check" ]; then
  differ=0
  for f in "${files[@]}"; do
    if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
      echo "not formatted: $f"
      differ=1
    fi
  done
  exit "$differ"
fi
clang-format -i "${files[@]}"
