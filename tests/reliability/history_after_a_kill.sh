#!/usr/bin/env bash
# A career saved by an older game, its whole weekly history in one record, plays on through a
# pipe: the first week splits the record into pieces, two more weeks are filed, and the driver is
# killed with SIGKILL in the middle of the next week. The next start must show every week filed
# before the kill on the history page, from the first to the last, and none twice.
set -uo pipefail
cli=$1
work=$2
language=turkce
note="|"
# shellcheck source=career_support.sh
. "$(dirname "$0")/career_support.sh"

# 150 weeks as the older game kept them: one record, each week the change from the week before.
old=""
for _ in $(seq 150); do old+="1,0,0,0,0,0,0,0;"; done
{
  new_career_script turkce
  cat <<RIT
set int gecisReklami 0
set str gecmis "$old"
set int hafta 151
frames 1
RIT
} >"$work/make.rit"
"$cli" --data-dir "$data" "$work/make.rit" >"$work/make.out" 2>"$work/make.err" || fail "the career could not be made"

coproc CLI { exec "$cli" --data-dir "$data" - 2>"$work/killed.err"; }
cli_pid=$CLI_PID
printf 'frames 2\npress karaktersec/devam\nframes 3\n' >&"${CLI[1]}"
for week in 151 152 153; do
  # Each answer is printed only after the frame that filed the week has committed.
  printf 'press oyunMain/anaSayfa/haftaGec\nframes 1\nget gecmisParca\nwait 2.1\nhide oyunMain/uyarilar\nhide oyunMain/magazin\npress oyunMain/anaSayfa/haftaKarti/haftaTopla\nframes 1\n' >&"${CLI[1]}"
  IFS= read -r -t 300 line <&"${CLI[0]}" || fail "no answer after week $week"
  [ "$line" = "gecmisParca = int 2" ] || fail "unexpected answer after week $week: $line"
done
# Mid-week: the week's panel is up and frames run when the kill comes.
printf 'press oyunMain/anaSayfa/haftaGec\nframes 1\nget hafta\nwait 100\n' >&"${CLI[1]}"
IFS= read -r -t 300 line <&"${CLI[0]}" || fail "no answer for the last week"
[ "$line" = "hafta = int 155" ] || fail "unexpected week: $line"
sleep 0.3
kill -KILL "$cli_pid"
wait "$cli_pid" 2>/dev/null

cat >"$work/after.rit" <<RIT
frames 2
press karaktersec/devam
frames 3
expect missing gecmis
expect int gecmisParca 2
expect int hafta 155
press oyunMain/sekmeCubugu/kariyersekmeSekme
frames 1
press oyunMain/kariyersekme/gecmisSekme
frames 1
expect text oyunMain/kariyersekme/gecmis/gecmisGrafik/ilkHafta "Hafta 1"
expect text oyunMain/kariyersekme/gecmis/gecmisGrafik/sonHafta "Hafta 154"
RIT
"$cli" --data-dir "$data" "$work/after.rit" >"$work/after.out" 2>"$work/after.err" || {
  cat "$work/after.out"
  fail "the history after the kill is not whole"
}
echo "history_after_a_kill: weeks 1 to 154 whole after a kill in week 155"
