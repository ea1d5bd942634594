#!/bin/sh
# Prepares a data folder for the words page screenshots: levels up to 7 open (through the
# developer panel) and the words of levels 1 to 6 found, three of them starred.
#   docs/screenshots/words-page.sh build/release/quorvel-words /tmp/qw-words
#   build/release/quorvel-words --headless --data-dir /tmp/qw-words \
#     --script docs/screenshots/words-page.qws
set -eu
game=${1:-build/release/quorvel-words}
dir=${2:-/tmp/qw-words}
rm -rf "$dir"
"$game" --headless --dev --data-dir "$dir" --script docs/screenshots/menu-unlock.qws
word() { printf '{"name":"%s","level":%s,"isFavorite":%s}' "$1" "$2" "$3"; }
mkdir -p "$dir/FoundWords"
{
  printf '{"words":['
  word him 1 false; printf ','; word hi 1 false; printf ','
  word wake 2 true; printf ','; word weak 2 false; printf ','
  word open 3 false; printf ','; word no 3 false; printf ','
  word boat 4 true; printf ','; word to 4 false; printf ','; word at 4 false; printf ','
  word ant 5 false; printf ','; word an 5 false; printf ','
  word cup 6 true; printf ','; word up 6 false
  printf ']}'
} | base64 -w0 > "$dir/FoundWords/FoundWords.txt"
