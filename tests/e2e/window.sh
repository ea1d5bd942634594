#!/usr/bin/env bash
# The windowed build opens its window (on a virtual display), shows the loading screen and then
# the main menu; it keeps the window's place for the next start, which opens there.
source "$(dirname "$0")/common.bash"

cat >"$work/run.qws" <<SCRIPT
frames 3
expect scene Start
wait 1.5
expect scene MainMenu
screenshot $work/menu.png
quit
SCRIPT

# The X server's client libraries keep a few allocations past exit in modules that are gone by
# the time the leak checker looks; the headless runs check the game's own memory.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" xvfb-run -a -s "-screen 0 720x900x24" \
  "$game" --data-dir "$work/data" --resources "$root/resources" --script "$work/run.qws"
[[ -s "$work/menu.png" ]]
grep -aqE 'WindowPlacement.*[0-9]+ [0-9]+ [0-9]+ [0-9]+ [01]' "$work/data/player.db" || {
  echo "FAIL: the window's place was not kept"; exit 1; }
rm "$work/menu.png"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" xvfb-run -a -s "-screen 0 720x900x24" \
  "$game" --data-dir "$work/data" --resources "$root/resources" --script "$work/run.qws"
[[ -s "$work/menu.png" ]]
echo "2 passed, 0 failed"
