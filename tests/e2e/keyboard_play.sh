#!/usr/bin/env bash
# Level 1 won on the keyboard: letters, Backspace, a shuffle and Enter; Escape opens the pause
# panel, which takes the keys as it takes the pointer.
source "$(dirname "$0")/common.bash"

cat >"$work/keys.qws" <<'SCRIPT'
wait 1.0
expect scene Game(New Input)
key h m backspace i
expect state /state/board/selection ["H","I"]
expect state /state/board/zoom ["H","I"]
key enter
frames 2
expect state /state/level/submittedWords ["HI"]
key space
wait 1.5
back
wait 0.8
expect state /state/settings/panel/music true
key h i m enter
frames 2
expect state /state/board/selection []
expect state /state/level/submittedWords ["HI"]
tap PauseCloseButton
wait 0.8
expect state /state/settings/panel null
key h i m enter
frames 2
expect state /state/level/submittedWords ["HI","HIM"]
wait 3
expect state /state/level/openPanel "win"
quit
SCRIPT
"$game" --headless --no-tutorials --seed 7 --level 1 --data-dir "$work/data" --resources "$root/resources" \
  --script "$work/keys.qws"
echo "1 passed, 0 failed"
