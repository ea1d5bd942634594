#!/usr/bin/env bash
# A fresh player wins level 1 from the menu, the reward survives a restart, an unfinished level
# resumes, and a won level starts empty again.
source "$(dirname "$0")/common.bash"
run() { "$game" --headless --no-tutorials --seed 7 --data-dir "$work/data" --resources "$root/resources" --script "$1"; }

cat >"$work/win.qws" <<'SCRIPT'
wait 1.5
expect scene MainMenu
tap ContinueButton
wait 0.5
expect scene Game(New Input)
expect state /state/level/number 1
expect state /state/level/coins 150
drag tile:H tile:I
frames 2
expect state /state/level/submittedWords ["HI"]
drag tile:H tile:I tile:M
frames 2
expect state /state/level/submittedWords ["HI","HIM"]
wait 1.3
expect state /state/level/openPanel "none"
wait 0.3
expect state /state/level/openPanel "win"
wait 2
expect state /state/level/coins 160
tap NextButton
wait 0.5
expect state /state/level/number 2
expect state /state/level/submittedWords []
quit
SCRIPT
run "$work/win.qws"

# Level 2 (W, K, E, A: WE and WAKE or WEAK): find one word, leave, quit.
cat >"$work/leave.qws" <<'SCRIPT'
wait 1.5
tap ContinueButton
wait 0.5
expect state /state/level/number 2
expect state /state/level/coins 160
drag tile:W tile:A tile:K tile:E
frames 2
expect state /state/level/submittedWords ["WAKE"]
tap ExitLevelButton
wait 0.5
expect scene MainMenu
quit
SCRIPT
run "$work/leave.qws"

cat >"$work/resume.qws" <<'SCRIPT'
wait 1.5
tap ContinueButton
wait 0.5
expect state /state/level/submittedWords ["WAKE"]
drag tile:W tile:E
wait 2
expect state /state/level/openPanel "win"
tap RetryButton
wait 0.5
expect state /state/level/number 2
expect state /state/level/submittedWords []
quit
SCRIPT
run "$work/resume.qws"
echo "3 passed, 0 failed"
