#!/usr/bin/env bash
# Remakes the pictures of every lesson stage beside this script, at a phone's 450x800 and a tall
# 1080x2400, each lesson from a fresh player: 450x800/level1-hi.png and so on. Uses GAME when
# set, else the release build (built first). The word's page is drawn on a virtual display.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
cd "$root"
if [[ -z "${GAME:-}" ]]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQW_BUILD_TESTS=OFF >/dev/null
  cmake --build build/release -j "${JOBS:-$(nproc)}" --target quorvel-words
  GAME=build/release/quorvel-words
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
press='tap state:/state/tutorial/handAt'

# lesson SIZE NAME [game arguments...] < script: a fresh player runs the script; "shot X" lines
# become screenshots at SIZE/X.png.
lesson() {
  local size=$1 name=$2
  shift 2
  mkdir -p "$here/$size"
  sed -e "s|^shot \(.*\)$|screenshot $here/$size/\1.png|" >"$work/$name.qws"
  echo quit >>"$work/$name.qws"
  xvfb-run -a "$GAME" --headless --seed 7 --size "$size" --data-dir "$work/$size-$name" \
    --resources resources --script "$work/$name.qws" "$@" >/dev/null
}

for size in 450x800 1080x2400; do
  lesson "$size" level1 --level 1 <<SCRIPT
wait 3
shot level1-hi
drag tile:H tile:I
wait 4.5
shot level1-him
SCRIPT
  lesson "$size" level2 --level 2 <<SCRIPT
wait 3
shot level2-why
tap Level2WhySkip
wait 3
shot level2-shuffle
SCRIPT
  lesson "$size" level4 --level 4 <<SCRIPT
wait 1.5
drag tile:A tile:T
wait 3
shot level4-row
$press
wait 4
shot level4-star
SCRIPT
  lesson "$size" level6 --level 6 <<SCRIPT
wait 3
shot level6-meaning
$press
wait 1.2
shot level6-meaning-shown
wait 3.5
shot level6-letter
SCRIPT
  lesson "$size" unlock --dev <<SCRIPT
wait 1.5
tap DevToggle
tap LevelNumberField
type 7
tap UnlockButton
wait 0.5
SCRIPT
  cp -r "$work/$size-unlock" "$work/$size-map"
  "$GAME" --headless --seed 7 --size "$size" --data-dir "$work/$size-map" --resources resources \
    --script <(echo "wait 4"; echo "screenshot $here/$size/map-words.png"; echo quit) >/dev/null
  lesson "$size" hint --level 11 <<SCRIPT
wait 35
shot season2-hints
SCRIPT
done
ls "$here"/*/
