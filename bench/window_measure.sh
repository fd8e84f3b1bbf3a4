#!/usr/bin/env bash
# The game in a real window under Xvfb, measured from outside: the time to the first picture
# (as the game prints it with --timings), the share of a core the window takes sitting on the
# hub of a continued career, and its resident memory there.
#
#   bench/window_measure.sh GAME CLI [auto|software|opengl] [SECONDS]
#
# GAME is the `ritmora` window, CLI the `ritmora-cli` driver of the same build (it plays the
# career into the data folder). `software` and `opengl` ask SDL for that renderer by name, `auto`
# (the default) leaves the choice to the game; the idle share
# is measured over SECONDS (default 10) from /proc/PID/stat; WARM=1 measures a later start (the
# sound cache written by a start before), else a first one. Nothing here is a test: it prints
# figures for docs/performance.md.
set -euo pipefail
game=$1
cli=$2
driver=${3:-auto}
seconds=${4:-10}
work=$(mktemp -d /tmp/ritmora-window-measure.XXXXXX)
xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill -TERM "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  if [ -n "${SHOW_STEPS:-}" ] && [ -f "$work/err.txt" ]; then grep '^window:' "$work/err.txt" >&2 || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A career a week in, then closed: the next start offers to continue it.
cat >"$work/career.rit" <<'EOF'
frames 1
press dilsecme/turkce
frames 2
press karaktersec/baslat
frames 1
type karaktersecim/karakterkurulum/inputField "Uzun Yol"
frames 1
press karaktersecim/karakterkurulum/olustur
frames 2
press oyunMain/hikaye/hikayeKart/hikayeBitir
press oyunMain/rehber/rehberSayfa1/rehberGec
frames 1
call mainScene haftaGec
wait 2.1
call mainScene haftalikOdul
frames 1
EOF
"$cli" --data-dir "$work/data" "$work/career.rit" >/dev/null

display=""
for attempt in $(seq 10); do
  n=$((500 + RANDOM % 400))
  if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
  Xvfb ":$n" -screen 0 720x1280x24 -nolisten tcp >"$work/xvfb.txt" 2>&1 &
  xvfb_pid=$!
  for i in $(seq 100); do
    if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then display=":$n"; break; fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$display" ] && break
  kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=""
done
[ -n "$display" ] || { echo "no Xvfb"; exit 1; }
export DISPLAY=$display
unset WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_RENDER_DRIVER
# `auto`: no renderer asked for, the game's own choice.
[ "$driver" = auto ] || export SDL_RENDER_DRIVER=$driver

# WARM=1: a later start, the sound cache made by a start before.
if [ -n "${WARM:-}" ]; then
  "$game" --data-dir "$work/data" --seed 3 --timings >"$work/out.txt" 2>"$work/err.txt" &
  game_pid=$!
  for i in $(seq 200); do grep -q "first frame" "$work/out.txt" && break; sleep 0.05; done
  kill -TERM "$game_pid"; wait "$game_pid" || true; game_pid=""
fi
"$game" --data-dir "$work/data" --seed 3 --timings >"$work/out.txt" 2>"$work/err.txt" &
game_pid=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Ritmora$' | head -n1)
for i in $(seq 100); do grep -q "first frame" "$work/out.txt" && break; sleep 0.05; done
[ -n "${SHOW_STEPS:-}" ] && cat "$work/err.txt" >&2
first=$(grep -o '[0-9.]* ms' "$work/out.txt" || echo "?")
# At the design size, so a design point is a window point.
xdotool windowmove "$wid" 0 0
xdotool windowsize "$wid" 540 960
sleep 1
xdotool mousemove --window "$wid" 270 678 click 1  # "Kariyere Devam Et"
sleep 3                                             # the hub, its counters settled

tick=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
c0=$(cpu)
t0=$(date +%s%N)
if [ -n "${PERF_OUT:-}" ]; then
  perf record -q -g -o "$PERF_OUT" -p "$game_pid" -- sleep "$seconds" >/dev/null 2>&1
else
  sleep "$seconds"
fi
c1=$(cpu)
t1=$(date +%s%N)
share=$(awk -v c="$((c1 - c0))" -v k="$tick" -v t="$((t1 - t0))" 'BEGIN { printf "%.2f", 100 * c / k / (t / 1e9) }')
rss=$(awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status")
hwm=$(awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status")
if [ -n "${KEEP_MAPS:-}" ]; then cp /proc/$game_pid/smaps "$KEEP_MAPS"; for t in /proc/$game_pid/task/*; do echo "$(cat $t/comm) $(awk "{print \$14+\$15}" $t/stat)"; done; fi
start=first
[ -n "${WARM:-}" ] && start=later
echo "driver=$driver start=$start first_frame=$first idle_cpu=${share}% rss=${rss}MiB peak_rss=${hwm}MiB"
