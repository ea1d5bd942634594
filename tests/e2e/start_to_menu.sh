#!/usr/bin/env bash
# Start-up reaches the main menu behind the loading screen and the frames can be saved.
source "$(dirname "$0")/common.bash"

cat >"$work/run.qws" <<SCRIPT
frames 2
expect scene Start
expect text Loading در حال بارگذاری…
screenshot $work/loading.png
wait 1.5
expect scene MainMenu
expect state /state/menu/map/playButtonLevel 1
expect text SeasonTitle فصل ۱
expect state /state/menu/openSeasonList false
screenshot $work/menu.png
dump $work/menu.json
quit
SCRIPT

"$game" --headless --no-tutorials --data-dir "$work/data" --resources "$root/resources" --script "$work/run.qws"
for f in loading.png menu.png; do
  [[ $(head -c 8 "$work/$f" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || {
    echo "$f is not a PNG"; exit 1; }
done
grep -q '"scene": "MainMenu"' "$work/menu.json"
# The device id is made once and kept.
[[ -s "$work/data/device-id" ]]
echo "1 passed, 0 failed"
