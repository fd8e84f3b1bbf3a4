#!/usr/bin/env bash
# The golden pictures of the game's screens (tests/goldens/screens, taken by the scripts in
# tests/goldens/scripts).
#
#   bash scripts/goldens.sh check  [BUILD]   take every picture and compare it with its golden
#   bash scripts/goldens.sh remake [BUILD]   take every picture anew and make it the golden
#
# Both write a review page, BUILD/goldens/review/index.html, with each changed picture old, new
# and as a difference; look at it before committing a remake. BUILD is a configured build folder
# (default build/dev). The scripts play side by side, JOBS at a time (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-check}
build=${2:-build/dev}
jobs=${JOBS:-$(nproc)}
case "$mode" in
  check | remake) ;;
  *) echo "usage: bash scripts/goldens.sh check|remake [BUILD]" >&2; exit 2 ;;
esac
if [ ! -f "$build/CMakeCache.txt" ]; then
  if [ "$build" = build/dev ]; then
    cmake --preset dev > /dev/null
  else
    echo "goldens: $build is not a configured build folder" >&2
    exit 2
  fi
fi

cmake --build "$build" --target ritmora-cli golden_diff -j"$jobs" > /dev/null
# The test list follows the scripts present now.
cmake "$build" > /dev/null

shots="$build/goldens/shots"
rm -rf "$shots"
mkdir -p "$build/goldens"
# Only the pictures here: a script that fails stops everything, a changed picture does not.
if ! RITMORA_GOLDENS_TAKE_ONLY=1 ctest --test-dir "$build" -L golden -j"$jobs" --output-on-failure > "$build/goldens/take.log" 2>&1; then
  # Each failed script: its line, what went wrong there, and which script in which language.
  grep -E -A1 "^line [0-9]+:" "$build/goldens/take.log" | grep -v "^--$" >&2 || true
  grep -E -o "golden script [^ ]+ \((tr|en)\)" "$build/goldens/take.log" | sort -u >&2 || true
  echo "goldens: a golden script failed (whole log in $build/goldens/take.log); no golden was changed" >&2
  exit 1
fi

review="$build/goldens/review"
status=0
"$build/tools/golden_diff" tests/goldens/screens "$shots" "$review" > "$build/goldens/diff.log" || status=$?
grep -v "^changed\|^new\|^missing" "$build/goldens/diff.log" || true
if [ "$status" -ge 2 ]; then
  cat "$build/goldens/diff.log" >&2
  exit "$status"
fi

if [ "$mode" = check ]; then
  [ "$status" -eq 0 ] || grep "^changed\|^new\|^missing" "$build/goldens/diff.log"
  exit "$status"
fi

if [ "$status" -eq 0 ]; then
  echo "goldens: every picture as it was; nothing to remake"
  exit 0
fi
# Only the pictures that changed are replaced, so an unchanged golden keeps its bytes.
: > "$build/goldens/replaced.txt"
while read -r what name _; do
  name=${name%:}
  case "$what" in
    changed | new)
      mkdir -p "tests/goldens/screens/$(dirname "$name")"
      cp "$shots/$name" "tests/goldens/screens/$name"
      echo "tests/goldens/screens/$name" >> "$build/goldens/replaced.txt"
      echo "$what $name" ;;
    missing)
      rm -f "tests/goldens/screens/$name"
      echo "removed $name" ;;
  esac
done < "$build/goldens/diff.log"
find tests/goldens/screens -type d -empty -delete
# The same pixels in fewer bytes, where ImageMagick is at hand.
if command -v convert > /dev/null; then
  tr '\n' '\0' < "$build/goldens/replaced.txt" |
    xargs -0 -r -P "$jobs" -I{} convert {} -define png:compression-level=9 -define png:compression-filter=1 -define png:compression-strategy=0 -strip {}
fi
echo "goldens: remade; review the changes in $review/index.html before committing"
