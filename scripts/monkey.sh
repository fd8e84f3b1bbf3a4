#!/usr/bin/env bash
# The monkey in runs side by side: TOTAL random actions split evenly into RUNS runs (an even
# number, so that both game scenes get the same count; default: one a core), each on its own
# data folder with its own seed (RITMORA_MONKEY_SEED + 1 .. + RUNS), trAndroid and engAndroid
# by turns.
#
#   bash scripts/monkey.sh CLI OUT TOTAL [RUNS]
#
# Each run's output and its store warnings (the saves it loses on purpose) go to OUT/SCENE-SEED/
# and are shown only when the run fails; then its seed and its replay script are named too. Ends
# with one "figure: monkey: ..." line, also written to OUT/figures.txt.
set -uo pipefail
cli=$1
out=$2
total=$3
cores=$(nproc)
runs=${4:-$((cores - cores % 2))}
[ "$runs" -ge 2 ] || runs=2
runs=$((runs + runs % 2))
per=$(((total + runs - 1) / runs))
base=${RITMORA_MONKEY_SEED:-0}

rm -rf "$out"
mkdir -p "$out"
echo "monkey: $runs runs of $per actions ($((runs * per)) in all) with $cli"
started=$SECONDS
pids=()
dirs=()
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then scene=trAndroid; else scene=engAndroid; fi
  seed=$((base + i))
  dir=$out/$scene-$seed
  mkdir -p "$dir/data"
  "$cli" --data-dir "$dir/data" --scene "$scene" --seed "$seed" --monkey "$per" --replay "$dir/replay.rit" \
    >"$dir/out.txt" 2>"$dir/warnings.txt" </dev/null &
  pids+=("$!")
  dirs+=("$dir")
done

passed=0
frames=0
for k in "${!pids[@]}"; do
  dir=${dirs[$k]}
  if wait "${pids[$k]}"; then
    passed=$((passed + 1))
    watched=$(sed -n 's/.*(\([0-9]*\) frames watched.*/\1/p' "$dir/out.txt")
    frames=$((frames + ${watched:-0}))
  else
    rc=$?
    name=$(basename "$dir")
    echo "monkey: the run ${name%-*} with seed ${name##*-} failed (exit $rc); what it printed:" >&2
    cat "$dir/out.txt" "$dir/warnings.txt" >&2
    echo "monkey: replay it with: $cli --seed ${name##*-} --scene ${name%-*} --data-dir EMPTY-FOLDER $dir/replay.rit" >&2
  fi
done
seconds=$((SECONDS - started))
line="figure: monkey: $((runs * per)) actions in $runs runs of $per (both game scenes, seeds $((base + 1)) to $((base + runs))), $passed runs passed, $frames frames watched, $seconds s of wall time on $cores cores"
echo "$line" | tee "$out/figures.txt"
[ "$passed" -eq "$runs" ]
