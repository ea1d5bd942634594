#!/usr/bin/env bash
# Under a virtual display: the level screen's dictionary button opens the word found so far; win
# level 1, open the dictionary from the win panel (drawn in the
# game by the embedded web view), page to the older word and star it; the star is stored, and
# the menu's words page lists both words with the starred one counted among the favourites.
source "$(dirname "$0")/common.bash"

cat >"$work/star.qws" <<'SCRIPT'
wait 0.5
expect scene Game(New Input)
drag tile:H tile:I
frames 2
tap LevelDictionaryButton
frames 3
expect active MultiWordModal true
expect text DictionaryIndex ۱/۱
expect text DictionaryTitle HI
tap CloseButton
wait 0.8
drag tile:H tile:I tile:M
frames 2
wait 1.6
expect state /state/level/openPanel "win"
tap DictionaryButton
frames 3
expect active MultiWordModal true
expect active WebViewNotice false
expect text DictionaryIndex ۲/۲
expect text DictionaryTitle HIM
tap LeftArrow
frames 2
expect text DictionaryIndex ۱/۲
expect text DictionaryTitle HI
tap StarButton
frames 2
quit
SCRIPT
# GTK keeps what it allocates until the process ends.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" xvfb-run -a "$game" --headless --no-tutorials --no-tutorials --seed 7 \
  --data-dir "$work/data" --resources "$root/resources" --level 1 --script "$work/star.qws"

stored=$(base64 -d "$work/data/FoundWords/FoundWords.txt")
echo "$stored"
grep -q '{"name":"hi","level":1,"isFavorite":true}' <<<"$stored"
grep -q '{"name":"him","level":1,"isFavorite":false}' <<<"$stored"

cat >"$work/menu.qws" <<'SCRIPT'
wait 1.5
expect scene MainMenu
expect state /state/words/levels [{"level":1,"words":["hi","him"]}]
expect state /state/words/favoriteCounter "۱"
quit
SCRIPT
"$game" --headless --no-tutorials --seed 7 --data-dir "$work/data" --resources "$root/resources" --script "$work/menu.qws"
