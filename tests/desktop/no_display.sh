#!/usr/bin/env bash
# Without a display the window cannot open: the game must say so in exactly one line on standard
# error, point to the headless driver, and exit with 3 (not crash, not hang, not play offscreen).
set -uo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
  timeout 120 "$game" --data-dir "$work/data" >"$work/out.txt" 2>"$work/err.txt"
rc=$?
fail() {
  echo "no_display: $*"
  echo "--- stderr:"; cat "$work/err.txt"
  exit 1
}
[ "$rc" -eq 3 ] || fail "exit status $rc, expected 3"
[ "$(wc -l <"$work/err.txt")" -eq 1 ] || fail "expected exactly one line on stderr"
grep -q '^ritmora: no display found; run the headless driver instead: ritmora-cli --data-dir DIR SCRIPT$' \
  "$work/err.txt" || fail "unexpected message"
[ ! -s "$work/out.txt" ] || fail "printed to stdout"
echo "no_display: exit 3 with one line, as expected"
