#!/usr/bin/env bash
# The game's window under Xvfb killed with SIGKILL a few times while it is pressed at random
# points: after each kill the save passes SQLite's integrity check, and no start ever finds it
# damaged (nothing set aside, no warning of the store); a last start closes cleanly on SIGTERM.
set -uo pipefail
game=$1
work=$2
kills=${3:-5}

for tool in Xvfb xdotool sqlite3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "window_kills: $tool is not installed (scripts/setup.sh installs it); skipped"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work/data"
xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
}
trap cleanup EXIT
fail() {
  echo "window_kills: $*"
  if [ -s "$work/err.txt" ]; then echo "--- the game's stderr:"; cat "$work/err.txt"; fi
  exit 1
}

display=""
for attempt in $(seq 10); do
  n=$((500 + RANDOM % 400))
  if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
  Xvfb ":$n" -screen 0 540x960x24 -nolisten tcp >"$work/xvfb.txt" 2>&1 &
  xvfb_pid=$!
  for i in $(seq 100); do
    if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then display=":$n"; break; fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$display" ] && break
  kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=""
done
[ -n "$display" ] || fail "could not start Xvfb: $(cat "$work/xvfb.txt")"
export DISPLAY=$display
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

start_game() {
  "$game" --data-dir "$work/data" >"$work/out.txt" 2>"$work/err.txt" &
  game_pid=$!
  wid=$(timeout 180 xdotool search --sync --onlyvisible --name '^Ritmora$' 2>/dev/null | head -n1)
  [ -n "$wid" ] || fail "no window named Ritmora within 180 s"
  xdotool windowmove "$wid" 0 0 2>/dev/null
}

for k in $(seq "$kills"); do
  start_game
  # Presses at random points of the picture, then the kill at a random moment.
  for p in $(seq $((3 + RANDOM % 6))); do
    xdotool mousemove --window "$wid" $((20 + RANDOM % 500)) $((40 + RANDOM % 880)) click 1 2>/dev/null
    sleep 0.0$((RANDOM % 10))
  done
  sleep 0.$((RANDOM % 10))
  kill -KILL "$game_pid"
  wait "$game_pid" 2>/dev/null
  game_pid=""
  if grep -q "store:" "$work/err.txt"; then fail "kill $k: the start before it warned about the store"; fi
  if [ -e "$work/data/ritmora.db" ]; then
    verdict=$(sqlite3 "$work/data/ritmora.db" 'PRAGMA integrity_check' 2>&1)
    [ "$verdict" = "ok" ] || fail "kill $k: integrity_check says: $verdict"
  fi
done

start_game
sleep 0.5
kill -TERM "$game_pid"
wait "$game_pid"
rc=$?
game_pid=""
[ "$rc" = 0 ] || fail "the last start did not close cleanly on SIGTERM (exit $rc)"
if grep -q "store:" "$work/err.txt"; then fail "the last start warned about the store"; fi
if ls "$work/data" | grep -q damaged; then fail "files were set aside as damaged: $(ls "$work/data")"; fi
[ -e "$work/data/ritmora.db.good" ] || fail "no good copy after the clean close"
# One line for CI's figures (.ci/run gathers every line that starts with "figure: ").
echo "figure: window kills: $kills kills, integrity ok after each, clean close after"
