#!/usr/bin/env bash
# The game in a real X window under Xvfb. The window opens and is letterboxed (black bars beside
# the picture); a click beside the test bench's "Artır" button changes nothing, a click on it
# (aimed through the letterbox, worked out here independently of the game) changes the counter
# label above it on screen and nothing else; SIGTERM closes the game cleanly: exit 0, the store
# closed with its good copy written.
# Every wait below only bounds a hang: it ends as soon as the window answers, and a slow or busy
# machine gets minutes before it counts as one.
set -uo pipefail
game=$1
work=$2

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "window_smoke: Xvfb is not installed (scripts/setup.sh installs it); skipped"
  exit 77
fi
for tool in xdotool import compare identify; do
  command -v "$tool" >/dev/null 2>&1 || { echo "window_smoke: $tool is missing: run scripts/setup.sh"; exit 1; }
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
  echo "window_smoke: $*"
  if [ -s "$work/err.txt" ]; then echo "--- the game's stderr:"; cat "$work/err.txt"; fi
  echo "(screenshots in $work)"
  exit 1
}

# A display number nobody uses; another one if that Xvfb does not come up.
display=""
for attempt in $(seq 10); do
  n=$((90 + RANDOM % 400))
  if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
  Xvfb ":$n" -screen 0 720x1280x24 -nolisten tcp >"$work/xvfb.txt" 2>&1 &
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
# In the sanitizer build the X, GL and D-Bus libraries leave allocations behind at exit that are
# not ours (and their stacks are too short to suppress by name); the desktop unit tests check our
# own code for leaks. Everything else the sanitizers catch still fails this test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$game" --data-dir "$work/data" --scene testbed >"$work/out.txt" 2>"$work/err.txt" &
game_pid=$!
wid=$(timeout 180 xdotool search --sync --onlyvisible --name '^Ritmora$' 2>/dev/null | head -n1)
[ -n "$wid" ] || fail "no window named Ritmora within 180 s"

# Not the design's shape, so the picture has bars on the left and right.
win_w=720
win_h=1100
xdotool windowmove "$wid" 0 0
xdotool windowsize "$wid" "$win_w" "$win_h"
WIDTH=0 HEIGHT=0 X=-1 Y=-1
for i in $(seq 100); do
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" = "$win_w" ] && [ "$HEIGHT" = "$win_h" ] && [ "$X" = 0 ] && [ "$Y" = 0 ] && break
  sleep 0.1
done
[ "$WIDTH" = "$win_w" ] && [ "$HEIGHT" = "$win_h" ] || fail "the window did not take ${win_w}x${win_h} (is ${WIDTH}x${HEIGHT})"

# The letterbox: the largest 540:960 picture that fits, centred.
read -r scale off_x off_y < <(awk -v w="$win_w" -v h="$win_h" 'BEGIN {
  s = w / 540; if (h / 960 < s) s = h / 960
  pw = int(540 * s + 0.5); ph = int(960 * s + 0.5)
  printf "%.6f %d %d\n", s, int((w - pw) / 2), int((h - ph) / 2) }')
[ "$off_x" -gt 10 ] || fail "the chosen size should leave bars (offset $off_x)"
# A design rectangle as a crop of the window's picture, shrunk by 2 px against rounding.
crop() {
  awk -v s="$scale" -v ox="$off_x" -v oy="$off_y" -v x="$1" -v y="$2" -v w="$3" -v h="$4" \
    'BEGIN { printf "%dx%d+%d+%d", w * s - 4, h * s - 4, ox + x * s + 2, oy + y * s + 2 }'
}
# A design point in window coordinates.
at() { awk -v s="$scale" -v ox="$off_x" -v oy="$off_y" -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", ox + x * s, oy + y * s }'; }
shot() { import -window "$wid" "$1" 2>/dev/null; }
# How many pixels differ between two screenshots inside a crop.
differ() { compare -metric AE "$1[$3]" "$2[$3]" null: 2>&1 >/dev/null | awk '{ printf "%d", $1 }'; }

label=$(crop 170 40 200 60)     # the counter, "0" at the start
control=$(crop 170 200 200 70)  # the "+5" button, which no click here touches
left_bar="$((off_x - 4))x600+2+200"
whole="${win_w}x${win_h}+0+0"

# Wait for a steady frame at the new size: the counter drawn, the bars black.
ready=""
for i in $(seq 600); do
  if shot "$work/before.png"; then
    colours=$(identify -format '%k' "$work/before.png[$label]" 2>/dev/null || echo 0)
    bar=$(identify -format '%[max]' "$work/before.png[$left_bar]" 2>/dev/null || echo 1)
    if [ "${colours:-0}" -gt 1 ] && [ "$bar" = 0 ] && [ -f "$work/previous.png" ] &&
       [ "$(differ "$work/previous.png" "$work/before.png" "$whole")" = 0 ]; then
      ready=1
      break
    fi
    cp "$work/before.png" "$work/previous.png"
  fi
  sleep 0.1
done
[ -n "$ready" ] || fail "the window never showed a steady letterboxed frame with the counter (last: $colours colours in the label, bar max $bar)"
[ "$(identify -format '%[max]' "$work/before.png[$control]")" != 0 ] || fail "the picture is black"

# Beside the button (between "Çal" and "Artır"): if the pointer ignored the bar or the scale,
# this would land on "Artır".
read -r x y < <(at 165 155)
xdotool mousemove --window "$wid" "$x" "$y" click 1
sleep 1
shot "$work/beside.png" || fail "screenshot failed"
[ "$(differ "$work/before.png" "$work/beside.png" "$label")" = 0 ] || fail "a click beside the button changed the counter"

# On the button.
read -r x y < <(at 270 155)
xdotool mousemove --window "$wid" "$x" "$y" click 1
changed=0
for i in $(seq 600); do
  if shot "$work/after.png"; then
    changed=$(differ "$work/before.png" "$work/after.png" "$label")
    [ "${changed:-0}" -gt 0 ] && break
  fi
  sleep 0.1
done
[ "${changed:-0}" -gt 0 ] || fail "clicking Artır did not change the counter on screen"
[ "$(differ "$work/before.png" "$work/after.png" "$control")" = 0 ] || fail "the click changed more than the counter"
echo "window_smoke: the counter changed in $changed pixels after the click; nothing changed after the miss"

# A clean close on SIGTERM.
[ ! -e "$work/data/ritmora.db.good" ] || fail "the good copy exists before the close (the check below proves nothing)"
kill -TERM "$game_pid"
for i in $(seq 600); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game was still running 60 s after SIGTERM"
wait "$game_pid"
rc=$?
game_pid=""
[ "$rc" -eq 0 ] || fail "exit status $rc after SIGTERM"
[ -s "$work/data/ritmora.db.good" ] || fail "no good copy of the store after the close"
grep -q 'window: x11' "$work/data/ritmora.log" || fail "the log does not name the window"
# With RITMORA_SCALE=2 the game drew at twice its size and the window shrank the picture to fit.
if [ "${RITMORA_SCALE:-}" = 2 ]; then
  grep -q 'window: drawing at 2x' "$work/data/ritmora.log" || fail "RITMORA_SCALE=2 did not draw at 2x"
fi
if grep -q '^\[error\]' "$work/err.txt"; then fail "errors on stderr"; fi
echo "window_smoke: passed"
