#!/bin/sh
# The map with level N to play, at a screen size, opened through the developer panel:
#   docs/screenshots/map-level.sh build/release/quorvel-words 10 450x800
# writes docs/screenshots/map-level-10-450x800.png.
set -eu
game=${1:-build/release/quorvel-words}
level=${2:-10}
size=${3:-450x800}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
script="$dir/map.qws"
cat > "$script" <<SCRIPT
wait 1.5
tap DevToggle
tap LevelNumberField
type $level
tap UnlockButton
wait 0.5
tap SnapButton
wait 1.0
expect state /state/menu/map/playButtonLevel $level
expect state /state/menu/map/playButtonVisible true
screenshot docs/screenshots/map-level-$level-$size.png
quit
SCRIPT
"$game" --headless --seed 5 --dev --no-tutorials --size "$size" --data-dir "$dir/data" --script "$script"
