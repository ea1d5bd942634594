#!/usr/bin/env bash
# Bad input stops with an error naming the file and the problem, and leaves player data alone; a
# damaged player database is set aside whole and the game starts on what could be read of it.
source "$(dirname "$0")/common.bash"

expect_failure() {  # description, expected text in stderr, command...
  local what=$1 text=$2
  shift 2
  if "$@" >"$work/out" 2>&1; then echo "FAIL: $what succeeded"; exit 1; fi
  grep -qF -- "$text" "$work/out" || { echo "FAIL: $what: no '$text' in:"; cat "$work/out"; exit 1; }
}

printf 'frames 1\nfly away\n' >"$work/bad.qws"
expect_failure "unknown script command" "bad.qws:2: unknown command 'fly'" \
  "$game" --headless --no-tutorials --data-dir "$work/d1" --resources "$root/resources" --script "$work/bad.qws"
# Counts and durations that would never end, or overflow the frame counter.
for line in "frames nan" "frames 1e30" "frames 0" "frames 2.5" "wait inf" "wait -1" "wait 1e9" \
  "drag 1,1 2,2 frames nan"; do
  printf '%s\n' "$line" >"$work/count.qws"
  expect_failure "script line '$line'" "count.qws:1: " timeout 20 \
    "$game" --headless --no-tutorials --data-dir "$work/d1" --resources "$root/resources" --script "$work/count.qws"
done
expect_failure "missing script" "missing.qws" \
  "$game" --headless --no-tutorials --data-dir "$work/d1" --resources "$root/resources" --script "$work/missing.qws"
expect_failure "unknown flag" "unknown option '--fly'" "$game" --fly
expect_failure "missing resources" "$work/nowhere does not exist" \
  "$game" --headless --no-tutorials --data-dir "$work/d1" --resources "$work/nowhere" --script "$work/bad.qws"

mkdir -p "$work/d2"
printf 'this is not a database, it is the player'"'"'s file' >"$work/d2/player.db"
cp "$work/d2/player.db" "$work/before.db"
printf 'quit\n' >"$work/quit.qws"
"$game" --headless --no-tutorials --data-dir "$work/d2" --resources "$root/resources" --script "$work/quit.qws" \
  >"$work/out" 2>&1 || { echo "FAIL: a damaged player database stopped the game:"; cat "$work/out"; exit 1; }
grep -qF -- "$work/d2/player.db' was damaged" "$work/out" ||
  { echo "FAIL: the log does not name the damaged file:"; cat "$work/out"; exit 1; }
aside=("$work"/d2/player-damaged-*.db)
cmp -s "${aside[0]}" "$work/before.db" || { echo "FAIL: the damaged file was not kept as it was"; exit 1; }
echo "13 passed, 0 failed"
