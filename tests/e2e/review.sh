#!/usr/bin/env bash
# The words of levels 1 and 2 come back for review the next day; a word spelled at the first try
# waits longer, a missed one is due again the day after. The answer given just before the game
# is killed is kept.
source "$(dirname "$0")/common.bash"
common=(--headless --no-tutorials --seed 7 --data-dir "$work/data" --resources "$root/resources")
run() {
  local days=$1 script=$2
  shift 2
  "$game" "${common[@]}" --clock-offset-days "$days" --script "$script" "$@"
}

cat >"$work/win.qws" <<'SCRIPT'
wait 1.5
tap ContinueButton
wait 0.5
expect state /state/level/number 1
drag tile:H tile:I
frames 2
drag tile:H tile:I tile:M
wait 3.5
tap NextButton
wait 0.5
expect state /state/level/number 2
drag tile:W tile:A tile:K tile:E
frames 2
drag tile:W tile:E
wait 3.5
tap NextButton
wait 0.5
expect state /state/level/number 3
quit
SCRIPT
run 0 "$work/win.qws"

# The words page opens with level 7: the developer panel gets there.
cat >"$work/menu.qws" <<'SCRIPT'
wait 1.5
expect state /state/review/dueWords []
tap DevToggle
tap LevelNumberField
type 7
tap UnlockButton
frames 2
quit
SCRIPT
run 0 "$work/menu.qws" --dev

# The next day: HI at the first try; then the game is killed.
cat >"$work/first.qws" <<SCRIPT
wait 1.5
expect state /state/review/badge 4
expect state /state/review/badgeShown true
expect state /state/review/dueWords ["hi","him","wake","we"]
tap WordsButton
wait 1
tap ReviewButton
wait 0.5
expect scene Review
expect state /state/review/word "HI"
expect state /state/review/meaning "سلام"
drag tile:H tile:I
frames 2
expect state /state/review/grade 2
dump $work/answered.json
sleep 3000
SCRIPT
# Started here, not through run(): $! must be the game itself, not a subshell around it.
"$game" "${common[@]}" --clock-offset-days 1 --script "$work/first.qws" >"$work/out" 2>&1 &
pid=$!
for _ in $(seq 600); do [[ -e "$work/answered.json" ]] && break; sleep 0.1; done
[[ -e "$work/answered.json" ]] || { echo "FAIL: the review never answered HI"; cat "$work/out"; exit 1; }
[[ $(readlink -f "/proc/$pid/exe") == $(readlink -f "$game") ]] ||
  { echo "FAIL: process $pid is not the game"; exit 1; }
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
[[ ! -e /proc/$pid ]] || { echo "FAIL: the game ($pid) is still running after its kill"; exit 1; }
pid=

# The same day again: HI is no longer due; HIM wrong twice, the level 2 words right.
cat >"$work/second.qws" <<'SCRIPT'
wait 1.5
expect state /state/review/dueWords ["him","wake","we"]
tap WordsButton
wait 1
tap ReviewButton
wait 0.5
expect state /state/review/word "HIM"
drag tile:M tile:I tile:H
frames 2
expect state /state/review/answered false
expect state /state/review/wrongTries 1
drag tile:H tile:I
frames 2
expect state /state/review/otherWords 1
expect state /state/review/wrongTries 1
drag tile:I tile:M tile:H
frames 2
expect state /state/review/grade 0
tap NextWordButton
wait 0.5
expect state /state/review/word "WAKE"
expect state /state/review/listening true
expect state /state/review/meaningShown false
drag tile:W tile:A tile:K tile:E
frames 2
tap NextWordButton
wait 0.5
expect state /state/review/word "WE"
drag tile:W tile:E
frames 2
expect state /state/review/grade 2
tap NextWordButton
wait 0.5
expect state /state/review/finished true
expect state /state/review/remembered 2
tap SummaryBackButton
wait 0.5
expect scene MainMenu
expect state /state/review/badge 0
expect state /state/review/badgeShown false
quit
SCRIPT
run 1 "$work/second.qws"

# The day after: HIM is due, HI (and the level 2 words) wait. The back key leaves the review.
cat >"$work/next.qws" <<'SCRIPT'
wait 1.5
expect state /state/review/dueWords ["him"]
expect state /state/review/badge 1
expect state /state/review/chart/28 4
tap WordsButton
wait 1
tap ReviewButton
wait 0.5
expect state /state/review/word "HIM"
back
wait 0.5
expect scene MainMenu
quit
SCRIPT
run 2 "$work/next.qws"
echo "4 passed, 0 failed"
