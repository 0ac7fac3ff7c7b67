#!/usr/bin/env bash
# The kav executable as a person runs it: a screenshot, a script with a dump, and a script that fails.
set -euo pipefail
kav=$1
pictures=${2:-with-sdl}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

if [[ $pictures == with-sdl ]]; then
  "$kav" --data-dir "$work/data" --headless --screenshot "$work/home.png" >/dev/null
  [[ $(head -c 8 "$work/home.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "no PNG written"
fi

# A new player's first run: the questionnaire, the guide, then the onboarding chapter.
cat >"$work/ok.txt" <<STEPS
tap Game/MainPanel/WelcomePagePanel/Male
tap Game/MainPanel/WelcomePagePanel/Validate
tap Game/OnBoarding/TapArea
tap Game/OnBoarding/TapArea
tap Game/OnBoarding/Choices/Choice0
waitfor Game/MainPanel/StoriesPanel/Center/SystemTextHolder
dump $work/scene.json
quit
STEPS
"$kav" --data-dir "$work/data" --headless --script "$work/ok.txt"
grep -q '"path": "Game/MainPanel/StoriesPanel/Center"' "$work/scene.json" || fail "dump lacks the story"

# The story built into the game plays on its own screen, without the game around it.
printf 'wait 1\ntap BuiltInStory/Center/NextLineButton\nwait 1\ndump %s\nquit\n' "$work/built-in.json" >"$work/built-in.txt"
"$kav" --data-dir "$work/data" --headless --built-in-story --script "$work/built-in.txt"
grep -q '"text": "CAPTAIN OREN"' "$work/built-in.json" || fail "the built-in story does not reach its second line"

# (A tap on a node that is not there would wait ten seconds for it to show.)
printf 'wait 1\njump Game/NoSuchButton\n' >"$work/bad.txt"
if "$kav" --data-dir "$work/data" --headless --script "$work/bad.txt" 2>"$work/bad.err"; then fail "a failing step exited 0"; fi
grep -q '^line 2: jump Game/NoSuchButton: unknown step' "$work/bad.err" || fail "the error does not name line 2: $(cat "$work/bad.err")"

# The story test tool never runs without its developer key, in a developer build or not.
if env -u KAV_DEVELOPER_KEY "$kav" --data-dir "$work/data" --story-test-tool 2>"$work/tool.err"; then
  fail "the story test tool ran without a developer key"
fi
grep -qE 'KAV_DEVELOPER_KEY|no developer tools' "$work/tool.err" || fail "no word on the missing key: $(cat "$work/tool.err")"

# A data folder that cannot be used, or a damaged built-in database, is told and ends the start.
printf 'not a folder' >"$work/file"
if "$kav" --data-dir "$work/file" --headless --screenshot "$work/x.png" 2>"$work/folder.err"; then fail "an unusable data folder exited 0"; fi
grep -q "data folder cannot be used" "$work/folder.err" || fail "no reason for the data folder: $(cat "$work/folder.err")"
mkdir -p "$work/damaged/backend" && head -c 4096 /dev/zero | tr '\0' x >"$work/damaged/backend/backend.sqlite3"
if "$kav" --data-dir "$work/damaged" --headless --screenshot "$work/x.png" 2>"$work/db.err"; then fail "a damaged database exited 0"; fi
grep -q "is damaged" "$work/db.err" || fail "no reason for the database: $(cat "$work/db.err")"
[[ -f $work/damaged/backend/backend.sqlite3.damaged ]] || fail "the damaged database was not kept aside"

if "$kav" --no-such-flag 2>/dev/null; then fail "an unknown flag exited 0"; fi
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$kav" --data-dir "$work/data" 2>"$work/nodisplay.err" && fail "no display but exit 0"
grep -q -- '--headless' "$work/nodisplay.err" || fail "no hint about --headless"
echo "command line: ok"
