#!/usr/bin/env bash
# Formats the tree's C++ with clang-format and the tree's .clang-format; `check` changes nothing
# and lists the files that differ (exit 1 when any does).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "check" ]; then
  # One clang-format a file, side by side; each file that it would change is named.
  differ=$(printf '%s\0' "${files[@]}" |
    xargs -0 -P "$(nproc)" -n 1 sh -c 'clang-format --dry-run -Werror "$0" >/dev/null 2>&1 || echo "not formatted: $0"')
  if [ -n "$differ" ]; then
    echo "$differ"
    echo "run: bash scripts/format.sh" >&2
    exit 1
  fi
  exit 0
fi
clang-format -i "${files[@]}"
