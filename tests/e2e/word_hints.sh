#!/usr/bin/env bash
# Level 3 (O, P, E, N: rows of 2 and 4): a free letter hint, a free translation, a paid letter
# hint; the way back to the map, a restart, and the level shows all of it again.
source "$(dirname "$0")/common.bash"
run() { "$game" --headless --no-tutorials --seed 7 --data-dir "$work/data" --resources "$root/resources" --level 3 --script "$1"; }

cat >"$work/buy.qws" <<'SCRIPT'
wait 1
expect state /state/level/coins 150
tap LetterHintButton
wait 1
expect state /state/level/rows/0/cells "N."
expect state /state/level/coins 150
tap TranslationHintButton
wait 1
expect state /state/level/rows/0/translation "نه، هیچ"
tap LetterHintButton
wait 1
expect state /state/level/coins 50
expect state /state/level/rows/1/cells "O..."
tap ExitLevelButton
wait 1
expect scene MainMenu
quit
SCRIPT
run "$work/buy.qws"

cat >"$work/again.qws" <<'SCRIPT'
wait 1
expect state /state/level/coins 50
expect state /state/level/rows/0/cells "N."
expect state /state/level/rows/0/translation "نه، هیچ"
expect state /state/level/rows/1/cells "O..."
quit
SCRIPT
run "$work/again.qws"
