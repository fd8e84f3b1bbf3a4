#!/usr/bin/env bash
# ritmora-cli plays a career through a pipe and is killed with SIGKILL after some acknowledged
# frames; its write-ahead log is then deleted, as a cleaning tool or a lost file would. The next
# start must say once in the log how many commits are missing and show the hub's notice once;
# the start after it says nothing. LANGUAGE is turkce or english, the button of the first screen.
set -uo pipefail
cli=$1
work=$2
language=${3:-turkce}
note="Son oynadıkların kayboldu; kariyer önceki kayıttan sürüyor.|Your last moves were lost; the career went back."
source "$(dirname "$0")/career_support.sh"

# A career made and closed as a player closes the game.
{ new_career_script "$language"; echo "expect hidden oyunMain/kurtarmaUyari"; } >"$work/make.rit"
"$cli" --data-dir "$data" "$work/make.rit" >"$work/make.out" 2>"$work/make.err" || fail "the career could not be made"

# Played on through a pipe; each marker is printed only after its frame's commit.
coproc CLI { exec "$cli" --data-dir "$data" - 2>"$work/killed.err"; }
cli_pid=$CLI_PID
printf 'frames 2\npress karaktersec/devam\nframes 3\n' >&"${CLI[1]}"
for i in 1 2 3 4 5; do
  printf 'set int kayip.%d %d\nframes 1\nget kayip.%d\n' "$i" "$i" "$i" >&"${CLI[1]}"
  IFS= read -r -t 120 line <&"${CLI[0]}" || fail "no answer for frame $i"
  [ "$line" = "kayip.$i = int $i" ] || fail "unexpected answer: $line"
done
kill -KILL "$cli_pid"
wait "$cli_pid" 2>/dev/null
[ -s "$data/ritmora.db-wal" ] || fail "the kill left no write-ahead log to lose"
rm -f "$data/ritmora.db-wal"

cat >"$work/after.rit" <<RIT
frames 2
expect log "lacks the last"
press karaktersec/devam
frames 3
expect missing kayip.1
expect visible oyunMain/kurtarmaUyari
expect text oyunMain/kurtarmaUyari/kurtarmaMetni "$note"
check
wait 8.1
expect hidden oyunMain/kurtarmaUyari
restart
frames 2
press karaktersec/devam
frames 3
expect hidden oyunMain/kurtarmaUyari
set int sonra 1
frames 1
restart
frames 2
press karaktersec/devam
frames 3
expect int sonra 1
expect hidden oyunMain/kurtarmaUyari
RIT
"$cli" --data-dir "$data" "$work/after.rit" >"$work/after.out" 2>"$work/after.err" ||
  fail "the starts after the loss: $(cat "$work/after.out")"
lines=$(grep -c "lacks the last" "$data/ritmora.log")
[ "$lines" = 1 ] || fail "the loss is in the log $lines times: $(cat "$data/ritmora.log")"
grep "lacks the last" "$data/ritmora.log" | grep -q "commits its lock record saw" || fail "no count in: $(cat "$data/ritmora.log")"
ls "$data" | grep -q damaged && fail "a file was set aside: $(ls "$data")"
echo "lost_log_after_a_kill: $(grep "lacks the last" "$data/ritmora.log")"
# One line for CI's figures (.ci/run gathers every line that starts with "figure: ").
echo "figure: lost write-ahead log ($language): 5 acknowledged frames killed, the log's loss counted once, the note shown once"
exit 0
