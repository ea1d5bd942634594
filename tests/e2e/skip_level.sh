#!/usr/bin/env bash
# A player whose newest level is 4 skips it for 120 coins and lands on level 5; after a restart
# the game still stands there, with level 4's progress gone.
source "$(dirname "$0")/common.bash"
run() {
  local script=$1
  shift
  "$game" --headless --no-tutorials --seed 7 --data-dir "$work/data" --resources "$root/resources" --script "$script" "$@"
}

# The developer panel opens every level up to 4.
cat >"$work/profile.qws" <<'SCRIPT'
wait 1.5
expect scene MainMenu
tap DevToggle
tap LevelNumberField
type 4
tap UnlockButton
wait 0.5
expect state /state/menu/lastUnlockedLevel 4
quit
SCRIPT
run "$work/profile.qws" --dev

# Level 4 (B, O, T, A: AT, TO and BOAT): one word found, then skipped.
cat >"$work/skip.qws" <<'SCRIPT'
wait 0.5
expect state /state/level/number 4
expect state /state/level/coins 150
drag tile:A tile:T
frames 2
expect state /state/level/submittedWords ["AT"]
expect active SkipPanel false
tap SkipButton
wait 0.7
expect active SkipPanel true
expect active SkipCoinButton true
expect active SkipAdButton false
tap SkipCoinButton
wait 0.5
expect scene Game(New Input)
expect state /state/level/number 5
expect state /state/level/coins 30
expect state /state/level/submittedWords []
expect active SkipPanel false
wait 3
expect state /state/level/coins 30
quit
SCRIPT
run "$work/skip.qws" --level 4

cat >"$work/restart.qws" <<'SCRIPT'
wait 1.5
expect scene MainMenu
expect state /state/menu/lastUnlockedLevel 5
expect state /state/menu/selectedLevel 5
tap ContinueButton
wait 0.5
expect state /state/level/number 5
expect state /state/level/coins 30
quit
SCRIPT
run "$work/restart.qws"

cat >"$work/replay.qws" <<'SCRIPT'
wait 0.5
expect state /state/level/number 4
expect state /state/level/submittedWords []
quit
SCRIPT
run "$work/replay.qws" --level 4
echo "4 passed, 0 failed"
