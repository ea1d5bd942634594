#!/bin/sh
# The streak and today's gift: level 3 won on two days in a row, then the menu opened the next
# day.
#   docs/screenshots/daily-gift.sh build/release/quorvel-words /tmp/qw-gift
set -eu
game=${1:-build/release/quorvel-words}
dir=${2:-/tmp/qw-gift}
rm -rf "$dir"
run() { "$game" --headless --seed 5 --data-dir "$dir" --no-tutorials --size 720x1280 "$@"; }
for day in 0 1; do
  run --clock-offset-days "$day" --level 3 --script docs/screenshots/daily-gift-win.qws
done
run --clock-offset-days 2 --script docs/screenshots/daily-gift.qws
