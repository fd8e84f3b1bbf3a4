#!/usr/bin/env bash
# The career open in one copy of the game while a second starts on the same folder: the second
# plays from memory and its hub says another copy has the career open; the same when
# ritmora.lock is a folder or a link that no copy can lock (and the link's target is left
# alone). Then ritmora-cli pointed at a file or a link to nothing: one clear line naming the
# folder, exit 2. LANGUAGE is turkce or english, the button of the first screen.
set -uo pipefail
cli=$1
work=$2
language=${3:-turkce}
note="Bu kariyer oyunun başka bir kopyasında açık.|Another copy of the game has this career open."
source "$(dirname "$0")/career_support.sh"

{ new_career_script "$language"; printf 'set int para 4321\nframes 1\nexpect hidden oyunMain/kayitUyari\n'; } >"$work/make.rit"
"$cli" --data-dir "$data" "$work/make.rit" >"$work/make.out" 2>"$work/make.err" || fail "the career could not be made"

# The second copy: the career is there to play, the notice says why nothing is saved.
cat >"$work/second.rit" <<RIT
frames 2
expect log "another copy of the game"
press karaktersec/devam
frames 3
expect int para 4321
expect visible oyunMain/kayitUyari
expect text oyunMain/kayitUyari/kayitMetni "$note"
set int para 99
frames 2
screenshot $work/second.png
RIT
second() {
  "$cli" --data-dir "$data" "$work/second.rit" >"$work/$1.out" 2>"$work/$1.err" || fail "$1: $(cat "$work/$1.out" "$work/$1.err")"
}

# 1. A first copy holds the folder, playing through a pipe.
coproc FIRST { exec "$cli" --data-dir "$data" - 2>"$work/first.err"; }
printf 'frames 1\nget para\n' >&"${FIRST[1]}"
IFS= read -r -t 120 line <&"${FIRST[0]}" || fail "the first copy did not answer"
second held
exec {FIRST[1]}>&-
wait "$FIRST_PID" || fail "the first copy did not end cleanly"

# 2. ritmora.lock a folder, then a link to someone else's file: no copy can lock either.
rm -f "$data/ritmora.lock"
mkdir "$data/ritmora.lock"
second lock-folder
grep -q "ritmora.lock cannot be taken" "$data/ritmora.log" || fail "the log does not say why: $(cat "$data/ritmora.log")"
rmdir "$data/ritmora.lock"
echo "someone else's" >"$work/victim"
ln -s "$work/victim" "$data/ritmora.lock"
second lock-link
[ "$(cat "$work/victim")" = "someone else's" ] || fail "the lock was written through its link"
rm "$data/ritmora.lock"

# Nothing the second copies played was saved.
printf 'frames 1\nexpect int para 4321\n' >"$work/after.rit"
"$cli" --data-dir "$data" "$work/after.rit" >"$work/after.out" 2>"$work/after.err" || fail "a second copy saved: $(cat "$work/after.out")"

# 3. The data folder a file, or a link to nothing.
touch "$work/a-file"
ln -s "$work/gone" "$work/a-dangling-link"
for bad in a-file a-dangling-link; do
  "$cli" --data-dir "$work/$bad" "$work/after.rit" >"$work/$bad.out" 2>"$work/$bad.err"
  rc=$?
  [ "$rc" = 2 ] || fail "--data-dir $bad: exit $rc, not 2"
  [ "$(wc -l <"$work/$bad.err")" = 1 ] || fail "--data-dir $bad: not one line"
  grep -q "^ritmora-cli: the data folder $work/$bad is a" "$work/$bad.err" || fail "--data-dir $bad: $(cat "$work/$bad.err")"
done
echo "career_in_another_copy ($language): the notice shown to a second copy, for a lock folder and a lock link; bad data folders refused"
exit 0
