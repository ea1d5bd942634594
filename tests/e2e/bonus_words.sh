#!/usr/bin/env bash
# On level 3 (N O E P; rows of 2 and 4) ON, once NO fills the row of two, and ONE, with no row of
# three, are bonus words: no failure, two coins each, the card with the meaning, the jar's count;
# the jar lists them (the back key closes the list, nothing else), a word of the list opens its
# page; NO again flashes its row.
source "$(dirname "$0")/common.bash"

cat >"$work/bonus.qws" <<'SCRIPT'
wait 1.0
expect state /state/level/coins 150
drag tile:N tile:O
frames 2
drag tile:O tile:N
frames 2
expect state /state/level/bonusWords ["ON"]
expect state /state/level/submitFailCount 0
expect state /state/level/coins 152
expect state /state/level/bonus/count 1
expect state /state/level/bonus/notice/word "ON"
expect state /state/level/bonus/notice/meaning "روی، روشن"
drag tile:O tile:N tile:E
frames 2
expect state /state/level/bonus/count 2
drag tile:N tile:O
frames 2
expect state /state/level/bonus/notice/title "این کلمه را قبلاً پیدا کرده‌ای"
expect state /state/level/rows/0/flashes 1
expect state /state/level/submitFailCount 0
drag tile:N tile:P tile:O
frames 2
expect state /state/level/submitFailCount 1
wait 2.0
tap BonusJar
wait 0.3
expect state /state/level/bonus/listed ["ONE","ON"]
back
frames 2
expect state /state/level/bonus/listOpen false
expect state /state/settings/panel null
tap BonusJar
wait 0.3
tap ONE
wait 0.5
expect active SingleWordModal true
expect text DictionaryTitle ONE
quit
SCRIPT
"$game" --headless --no-tutorials --seed 7 --data-dir "$work/data" --resources "$root/resources" \
  --level 3 --script "$work/bonus.qws"
