#!/usr/bin/env bash
# A fresh player is taught: level 1 in two parts (the hand glides from H to I while M waits
# behind the dimming layer, then H, I, M), never again on a replay; level 2's shuffle; level 4
# on its first word (the row opens the word's page, then its star); level 6's hints; and the
# map's lesson once level 7 opens.
source "$(dirname "$0")/common.bash"
run() { "$game" --headless --seed 7 --data-dir "$work/data" --resources "$root/resources" "$@"; }

cat >"$work/level1.qws" <<'SCRIPT'
wait 1.5
tap ContinueButton
wait 1.2
expect state /state/tutorial/name "TutorialLevel1Part1"
expect state /state/tutorial/behind ["M"]
expect state /state/tutorial/hand true
drag tile:H tile:I
frames 2
expect state /state/tutorial/name "TutorialLevel1Part2"
wait 1.2
expect state /state/tutorial/behind []
drag tile:H tile:I tile:M
frames 2
expect state /state/tutorial null
wait 3
expect state /state/level/openPanel "win"
tap NextButton
wait 1.2
expect state /state/level/number 2
expect state /state/tutorial/name "TutorialLevel2"
expect state /state/tutorial/stage 0
tap Level2WhySkip
wait 1.2
expect state /state/tutorial/stage 1
expect state /state/tutorial/hand true
tap ShuffleButton
frames 2
expect state /state/tutorial null
quit
SCRIPT
run --script "$work/level1.qws"

cat >"$work/replay.qws" <<'SCRIPT'
wait 1.5
expect state /state/tutorial null
quit
SCRIPT
run --level 1 --script "$work/replay.qws"
run --level 2 --script "$work/replay.qws"

# Level 4: B, O, T, A. Nothing until a word is found; its row then leads to the word's page.
cat >"$work/level4.qws" <<'SCRIPT'
wait 1.5
expect state /state/tutorial null
drag tile:T tile:O
wait 1.5
expect state /state/tutorial/name "TutorialLevel4Part1"
expect state /state/tutorial/hand true
tap AnswerSymbolGroup0
wait 1.5
expect state /state/tutorial/name "TutorialLevel4Part2"
tap StarButton
frames 2
expect state /state/tutorial null
quit
SCRIPT
run --level 4 --script "$work/level4.qws"

# Level 6 (P, C, U): the meaning hint, then a word about the letter hint; winning it opens the
# words page, and the map says so.
cat >"$work/profile.qws" <<'SCRIPT'
wait 1.5
tap DevToggle
tap LevelNumberField
type 6
tap UnlockButton
wait 0.5
expect state /state/menu/lastUnlockedLevel 6
expect state /state/tutorial null
quit
SCRIPT
run --dev --script "$work/profile.qws"
cat >"$work/level6.qws" <<'SCRIPT'
wait 1.5
expect state /state/tutorial/name "TutorialLevel6"
tap TranslationHintButton
wait 2.5
expect state /state/tutorial/stage 1
tap Level6LetterSkip
frames 2
expect state /state/tutorial null
drag tile:U tile:P
frames 2
drag tile:C tile:U tile:P
wait 3
expect state /state/level/openPanel "win"
tap NextButton
wait 2.5
expect scene MainMenu
expect state /state/tutorial/name "TutorialMainMenu"
expect state /state/tutorial/hand true
tap WordsButton
frames 2
expect state /state/tutorial null
quit
SCRIPT
run --level 6 --script "$work/level6.qws"
run --script "$work/replay.qws"
echo "6 passed, 0 failed"
