#!/usr/bin/env bash
# The game in a real window under Xvfb, played by a script on real time: the onboarding's first line shows, and a
# tap moves it on. Skipped (77) where no Xvfb can start.
set -euo pipefail
kav=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

panel=Game/MainPanel/StoriesPanel/Center
cat >"$work/steps.txt" <<STEPS
tap Game/MainPanel/WelcomePagePanel/Male
tap Game/MainPanel/WelcomePagePanel/Validate
tap Game/OnBoarding/TapArea
tap Game/OnBoarding/TapArea
tap Game/OnBoarding/Choices/Choice0
waitfor $panel/SystemTextHolder/SystemLineText
wait 2
dump $work/first.json
tap $panel/NextLineButton
wait 2
dump $work/second.json
STEPS
status=0
SDL_AUDIODRIVER=dummy "$root/scripts/with-xvfb" "$kav" --data-dir "$work/data" --script "$work/steps.txt" \
  >"$work/out.txt" 2>&1 || status=$?
[[ $status -eq 77 ]] && { cat "$work/out.txt"; exit 77; }
[[ $status -eq 0 ]] || fail "the window run ended with $status: $(cat "$work/out.txt")"

shown() {  # $1: dump, $2: path; prints the node's text when it is active (a dump has one key a line)
  awk -v path="\"path\": \"$2\"," '
    index($0, path) { found = 1 }
    found && /"active": false/ { found = 0 }
    found && /"text": / { sub(/^ *"text": "/, ""); print; found = 0 }
    /^ *}/ { found = 0 }' "$1"
}
# Lines type out frame by frame, and frames come slowly on a loaded machine: the start of a line is enough.
grep -q "^Lantern" <<<"$(shown "$work/first.json" "$panel/SystemTextHolder/SystemLineText")" ||
  fail "the first line does not show"
grep -q "^Oh!" <<<"$(shown "$work/second.json" "$panel/TextHolder/LineText")" ||
  fail "the tap did not move the story on"
echo "window: ok"
