#!/bin/sh
# Prepares a data folder for the review screenshots: levels up to 7 open, the words of levels 1 to
# 6 found a month ago and reviewed on the days since (some at the first try, some given up), so
# the chart has its bars, most words are learned and two are due today.
#   docs/screenshots/review.sh build/release/quorvel-words /tmp/qw-review
#   build/release/quorvel-words --headless --data-dir /tmp/qw-review \
#     --script docs/screenshots/review-progress.qws
#   build/release/quorvel-words --headless --data-dir /tmp/qw-review \
#     --script docs/screenshots/review-round.qws
set -eu
game=${1:-build/release/quorvel-words}
dir=${2:-/tmp/qw-review}
rm -rf "$dir"
mkdir -p "$dir/FoundWords"
word() { printf '{"name":"%s","level":%s,"isFavorite":false}' "$1" "$2"; }
{
  printf '{"words":['
  word him 1; printf ','; word hi 1; printf ','; word wake 2; printf ','; word we 2; printf ','
  word open 3; printf ','; word no 3; printf ','; word boat 4; printf ','; word to 4; printf ','
  word at 4; printf ','; word ant 5; printf ','; word an 5; printf ','; word cup 6; printf ','
  word up 6
  printf ']}'
} | base64 -w0 > "$dir/FoundWords/FoundWords.txt"
# The first start schedules the words, due that day.
"$game" --headless --dev --data-dir "$dir" --clock-offset-days -29 \
  --script docs/screenshots/menu-unlock.qws

# One sitting `days` days from now: every word due then, spelled at the first try but for the
# ones named after the day, which are given up.
sitting() {
  days=$1
  shift
  script="$dir/sitting.qws"
  printf 'wait 1.5\ndump %s/due.json\nquit\n' "$dir" > "$script"
  "$game" --headless --data-dir "$dir" --clock-offset-days "$days" --script "$script"
  due=$(tr -d '\n ' < "$dir/due.json" | sed 's/.*"dueWords":\[\([^]]*\)\].*/\1/' | tr -d '"' | tr , ' ')
  [ -n "$due" ] || { echo "nothing due $days days from now"; return 0; }
  {
    printf 'wait 1.5\ntap WordsButton\nwait 1\ntap ReviewButton\nwait 0.5\n'
    for w in $due; do
      upper=$(printf '%s' "$w" | tr a-z A-Z)
      printf 'expect state /state/review/word "%s"\n' "$upper"
      case " $* " in
        *" $w "*) printf 'tap GiveUpButton\n' ;;
        *) printf 'drag %s\n' "$(printf '%s' "$upper" | sed 's/./tile:& /g')" ;;
      esac
      printf 'frames 2\ntap NextWordButton\nwait 0.5\n'
    done
    printf 'expect state /state/review/finished true\nquit\n'
  } > "$script"
  "$game" --headless --data-dir "$dir" --clock-offset-days "$days" --script "$script"
}
sitting -29 open at cup
sitting -28
sitting -23 boat an
sitting -22 an
sitting -21
sitting -16 boat
sitting -15
sitting -9
sitting -8 to up
sitting -7 cup
sitting -6
sitting -1 an up
rm -f "$dir/sitting.qws" "$dir/due.json"
