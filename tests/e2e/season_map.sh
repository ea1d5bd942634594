#!/usr/bin/env bash
# The season map follows the player: a fresh profile plays level 1 from its play button, the
# map comes back scrolled to level 2, and winning the last level of season 1 celebrates season 2.
source "$(dirname "$0")/common.bash"
run() { "$game" --headless --no-tutorials --seed 7 --data-dir "$work/data" --resources "$root/resources" "$@"; }

cat >"$work/first.qws" <<'SCRIPT'
wait 1.5
expect scene MainMenu
expect state /state/menu/map/playButtonLevel 1
expect state /state/menu/map/playButtonVisible true
expect state /state/menu/map/snapButton false
expect text SeasonTitle فصل ۱
tap Level1
wait 0.5
expect scene Game(New Input)
expect state /state/level/number 1
drag tile:H tile:I
frames 2
drag tile:H tile:I tile:M
wait 3
expect state /state/level/openPanel "win"
tap BackButton
wait 1
expect scene MainMenu
expect state /state/menu/openSeasonList true
expect state /state/menu/map/playButtonLevel 2
expect state /state/menu/map/playButtonVisible true
expect state /state/menu/map/snapping false
expect state /state/menu/map/snapButton false
expect state /state/menu/map/celebrated 1
# Level 1 is open now and shows its number; the play marker moved on.
expect text Level1 ۱
expect active PlayMarker true
# The wheel carries the map away from it, and Home brings it back.
wheel 6 at 360 640
wait 1.5
expect state /state/menu/map/snapButton true
key home
wait 1
expect state /state/menu/map/snapButton false
quit
SCRIPT
run --script "$work/first.qws"

# The developer panel opens every level up to 10; season 1's last level is won from its button.
cat >"$work/tenth.qws" <<'SCRIPT'
wait 1.5
tap DevToggle
tap LevelNumberField
type 10
tap UnlockButton
wait 0.5
expect scene MainMenu
expect state /state/menu/map/playButtonLevel 10
expect state /state/menu/map/celebrated 0
# The map opens at level 2, played last; the snap button brings the play button.
expect state /state/menu/map/snapButton true
tap SnapButton
wait 0.5
expect state /state/menu/map/playButtonVisible true
expect state /state/menu/map/snapButton false
tap Level10
wait 0.5
expect state /state/level/number 10
drag tile:M tile:E
frames 2
drag tile:O tile:R
frames 2
drag tile:M tile:O tile:R tile:E
wait 3
expect state /state/level/openPanel "win"
tap BackButton
wait 1
expect scene MainMenu
expect state /state/menu/map/playButtonLevel 11
expect state /state/menu/map/playButtonVisible true
expect state /state/menu/map/celebrated 2
quit
SCRIPT
run --dev --script "$work/tenth.qws"
echo "2 passed, 0 failed"
