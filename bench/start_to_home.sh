#!/usr/bin/env bash
# Whole-process time from starting `kav` to its first screen, with the backend it brings along, on a fresh data
# folder (a new player) and on the same folder again (a known player who has not answered the first-run questionnaire
# yet, so it opens again). Budget: under 250 ms.
set -euo pipefail
kav=${1:-build/kav}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'waitfor Game/MainPanel/WelcomePagePanel/Validate\nquit\n' >"$work/home.txt"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {  # $1: a data folder kept between runs, or "fresh"
  for ((i = 0; i < runs; i++)); do
    local data=$1
    [[ $data == fresh ]] && data="$work/fresh-$i"
    local start end
    start=$(date +%s%N)
    "$kav" --headless --data-dir "$data" --script "$work/home.txt" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
  done | median
}

"$kav" --headless --data-dir "$work/known" --script "$work/home.txt" >/dev/null 2>&1
new_player=$(measure fresh)
known_player=$(measure "$work/known")
echo "start to the first screen, new player:   ${new_player} ms (median of $runs; budget 250 ms)"
echo "start to the first screen, known player: ${known_player} ms (median of $runs; budget 250 ms)"
(( new_player < 250 && known_player < 250 ))
