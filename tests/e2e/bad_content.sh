#!/usr/bin/env bash
# The game started over content it refuses: a level list that cannot be won leaves the player at
# the menu with a notice, and the log names the file and the level; a season list beyond the
# limits stops the start with an error naming the file and the key.
source "$(dirname "$0")/common.bash"
passed=0

cp -r "$root/resources" "$work/res"
# Level 2 asks for a word longer than its letters: the whole list is refused.
sed -i '3s/"phrases":\[[0-9,]*\]/"phrases":[2,2147483647]/' "$work/res/wengine.json"
grep -q '2147483647' "$work/res/wengine.json"

check_log() {  # description, expected text, log file
  grep -qF -- "$2" "$3" || { echo "FAIL: $1: no '$2' in:"; cat "$3"; exit 1; }
  passed=$((passed + 1))
}

cat >"$work/continue.qws" <<'SCRIPT'
wait 1.5
expect scene MainMenu
tap ContinueButton
wait 0.5
expect scene MainMenu
expect text NoticeText مرحله‌ی ۱ باز نشد. پیشرفتت محفوظ است.
quit
SCRIPT
"$game" --headless --no-tutorials --data-dir "$work/d1" --resources "$work/res" --script "$work/continue.qws" \
  >"$work/out" 2>&1 || { echo "FAIL: continue over a refused list:"; cat "$work/out"; exit 1; }
check_log "continue over a refused list" \
  "$work/res/wengine.json: level 2: word length 2147483647 is longer than its" "$work/out"

# Straight into a level from the command line, as at start-up.
timeout 60 "$game" --headless --no-tutorials --data-dir "$work/d2" --resources "$work/res" --level 1 \
  --frames 30 >"$work/out" 2>&1 || { echo "FAIL: --level over a refused list:"; cat "$work/out"; exit 1; }
check_log "--level over a refused list" "level 1 could not be built, back to the main menu" "$work/out"

cp "$root/resources/wengine.json" "$work/res/wengine.json"
printf '{"seasonCount": 2147483647, "levelInSeasonCount": 10}' >"$work/res/SeasonList.json"
if timeout 60 "$game" --headless --no-tutorials --data-dir "$work/d3" --resources "$work/res" --frames 30 \
  >"$work/out" 2>&1; then
  echo "FAIL: a season list of 2^31-1 seasons started"; exit 1
fi
check_log "a season list of 2^31-1 seasons" "$work/res/SeasonList.json: seasonCount 2147483647" \
  "$work/out"
echo "$passed passed, 0 failed"
