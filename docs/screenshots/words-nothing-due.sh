#!/bin/sh
# The words page with nothing due for review, at a screen size: levels up to 7 open (through the
# developer panel), no word found yet.
#   docs/screenshots/words-nothing-due.sh build/release/quorvel-words 450x800
# writes docs/screenshots/words-nothing-due-450x800.png.
set -eu
game=${1:-build/release/quorvel-words}
size=${2:-450x800}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$game" --headless --dev --no-tutorials --size "$size" --data-dir "$dir" \
  --script docs/screenshots/menu-unlock.qws
cat > "$dir/words.qws" <<SCRIPT
wait 1.5
tap WordsButton
wait 1.5
expect state /state/menu/navigation/page "WordsPage"
expect state /state/review/canStart false
screenshot docs/screenshots/words-nothing-due-$size.png
quit
SCRIPT
"$game" --headless --no-tutorials --size "$size" --data-dir "$dir" --script "$dir/words.qws"
