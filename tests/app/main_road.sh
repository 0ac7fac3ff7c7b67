#!/usr/bin/env bash
# The main road through the kav executable, as a new player plays it (tests/fixtures/scripts/main_road.txt): the
# onboarding, then the lighthouse to its last chapter with the ticket the second one asks. At the end, and after a
# new start, the story is listed as completed and no popup offers it; the log names no missing skin or picture.
set -euo pipefail
kav=$1
road=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# Whether the dump's node at PATH is shown ("true") or not ("false").
active() { grep -A1 -F "\"path\": \"$2\"," "$1" | grep -q "\"active\": $3"; }

library=Game/MainPanel/LibraryPanel
completed=$library/Lists/Content/Completed/Covers/Cells/STORY_B_LIGHTHOUSE
{ cat "$road"; echo "dump $work/end.json"; } >"$work/road.txt"
"$kav" --data-dir "$work/data" --headless --seed 7 --script "$work/road.txt" 2>"$work/road.log" ||
  fail "the road stopped: $(grep -v '^\[debug\]' "$work/road.log" | tail -3)"
printf 'waitfor %s\nwait 1\ndump %s\n' "$completed" "$work/again.json" >"$work/again.txt"
"$kav" --data-dir "$work/data" --headless --seed 7 --script "$work/again.txt" 2>>"$work/road.log" ||
  fail "a new start does not list the story as completed: $(tail -3 "$work/road.log")"

for dump in "$work/end.json" "$work/again.json"; do
  active "$dump" "$completed" true || fail "$(basename "$dump"): the lighthouse is not listed as completed"
  active "$dump" "$library/StoryPopup" false || fail "$(basename "$dump"): a popup still offers a chapter"
  if grep -qF "\"path\": \"$library/Lists/Content/Continue/Covers/Cells/STORY_B_LIGHTHOUSE\"" "$dump"; then
    fail "$(basename "$dump"): the lighthouse is still to continue"
  fi
done
if grep -iE '^\[(warning|error)\].*(skin|picture|\.png|\.jpg|not cached)' "$work/road.log"; then
  fail "the log names a missing skin or picture"
fi
if grep -E '^\[error\]' "$work/road.log"; then fail "the log has errors"; fi
echo "main road: ok"
