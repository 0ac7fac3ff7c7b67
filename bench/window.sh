#!/usr/bin/env bash
# The game in a real window under Xvfb, played by scripts on real time:
#  - a still screen (the onboarding's first line standing): the share of one core the process takes over 5 s;
#  - chapters played through (the onboarding to the library; the main road, the onboarding and a whole story):
#    the process's peak resident memory.
# Budgets: a still screen under 10% of a core, a peak under 200 MB. Prints both against them; exits with 1 over
# either, with 77 where no Xvfb can start.
set -euo pipefail
kav=${1:-build/kav}
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -z "${DISPLAY_FOR_BENCH:-}" ]]; then
  DISPLAY_FOR_BENCH=1 exec "$root/scripts/with-xvfb" "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

panel=Game/MainPanel/StoriesPanel/Center
printf 'tap Game/MainPanel/WelcomePagePanel/Male\ntap Game/MainPanel/WelcomePagePanel/Validate\n%s\n' \
  'tap Game/OnBoarding/TapArea' 'tap Game/OnBoarding/TapArea' 'tap Game/OnBoarding/Choices/Choice0' >"$work/still.txt"
printf 'waitfor %s/SystemTextHolder/SystemLineText\nwait 3\ndump %s\nwait 8\nquit\n' "$panel" "$work/still.json" \
  >>"$work/still.txt"
"$kav" --data-dir "$work/still" --script "$work/still.txt" >/dev/null 2>&1 &
game=$!
# The dump says the line has stood for a while; then five seconds of nothing moving.
for ((i = 0; i < 200; i++)); do
  [[ -s "$work/still.json" ]] && break
  sleep 0.1
done
[[ -s "$work/still.json" ]] || { echo "the first line did not show" >&2; exit 1; }
before=$(cpu_ticks "$game")
sleep 5
after=$(cpu_ticks "$game")
wait "$game"
still=$(((after - before) * 100 / (5 * ticks)))

# The process's peak resident memory, in MB, over a script played through to its end.
peak_mb() {
  "$kav" --data-dir "$work/$1" --script "$root/tests/fixtures/scripts/$1.txt" >/dev/null 2>&1 &
  local game=$! peak=0 kb
  while kill -0 "$game" 2>/dev/null; do
    kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game/status" 2>/dev/null || true)
    [[ -n "$kb" ]] && peak=$kb
    sleep 0.1
  done
  wait "$game" || { echo "the script $1 did not play to its end" >&2; return 1; }
  echo $((peak / 1024))
}
onboarding=$(peak_mb onboarding)
road=$(peak_mb main_road)

verdict() { (($1)) && echo PASS || echo FAIL; }
echo "still window: ${still}% of a core (budget 10%) $(verdict "still < 10")"
echo "peak memory in a window: ${onboarding} MB over the onboarding (budget 200 MB) $(verdict "onboarding < 200")"
echo "peak memory in a window: ${road} MB over the main road (budget 200 MB) $(verdict "road < 200")"
((still < 10 && onboarding < 200 && road < 200))
