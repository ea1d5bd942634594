#!/usr/bin/env bash
# In level 2 a word is found, the pause panel turns the music off and leads back to the map; the
# back key's question ends the game. The next start has the music off and the word in level 2.
source "$(dirname "$0")/common.bash"
run() {
  local script=$1
  shift
  "$game" --headless --no-tutorials --seed 7 --data-dir "$work/data" --resources "$root/resources" --script "$script" "$@"
}

# Level 2: A, E, K, W.
cat >"$work/play.qws" <<'SCRIPT'
wait 0.5
expect state /state/level/number 2
drag tile:W tile:A tile:K tile:E
frames 2
expect state /state/level/submittedWords ["WAKE"]
expect state /state/settings/panel null
tap PauseButton
wait 1
expect state /state/settings/panel/music true
tap MusicButton
wait 0.3
expect state /state/settings/panel/music false
tap LevelListButton
wait 1.5
expect scene MainMenu
expect state /state/menu/navigation/page "MapPage"
expect state /state/settings/exitPanel false
back
wait 1
expect state /state/settings/exitPanel true
tap ExitConfirmButton
echo still running
SCRIPT
out=$(run "$work/play.qws" --level 2)
if grep -q "still running" <<<"$out"; then
  echo "the exit button did not end the game" >&2
  exit 1
fi

cat >"$work/again.qws" <<'SCRIPT'
wait 1.5
expect scene MainMenu
expect state /state/settings/panel/music false
expect state /state/settings/panel/sound true
quit
SCRIPT
run "$work/again.qws"

cat >"$work/level.qws" <<'SCRIPT'
wait 0.5
expect state /state/level/submittedWords ["WAKE"]
tap PauseButton
wait 1
expect state /state/settings/panel/music false
quit
SCRIPT
run "$work/level.qws" --level 2
