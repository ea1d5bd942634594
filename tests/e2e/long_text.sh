#!/usr/bin/env bash
# Level 1 is won, headless and in a window, when HI means 1 KB of Persian and HIM 1 MB: the
# translations end in an ellipsis inside their rows and no log line carries the whole text.
source "$(dirname "$0")/common.bash"
game=$(realpath "$game")

cp -r "$root/resources" "$work/resources"
repeat() { awk -v word="$1" -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf "%s%s", (i ? " " : ""), word }'; }
repeat 'سلام‌کردن' 120 >"$work/kilobyte"
repeat 'خوش‌آمدید' 60000 >"$work/megabyte"
awk -v kb="$work/kilobyte" -v mb="$work/megabyte" '
  BEGIN { getline k <kb; getline m <mb }
  /^\{"english":"hi",/ { print "{\"english\":\"hi\",\"persian\":\"" k "\"},"; next }
  /^\{"english":"him",/ { print "{\"english\":\"him\",\"persian\":\"" m "\"},"; next }
  { print }' "$root/resources/dictionary.json" >"$work/resources/dictionary.json"
[[ $(stat -c %s "$work/resources/dictionary.json") -gt 1000000 ]]

cat >"$work/win.qws" <<'SCRIPT'
wait 1.5
tap ContinueButton
wait 0.5
expect scene Game(New Input)
drag tile:H tile:I
frames 2
screenshot one.png
drag tile:H tile:I tile:M
wait 3
expect state /state/level/submittedWords ["HI","HIM"]
expect state /state/level/openPanel "win"
screenshot win.png
quit
SCRIPT

check_log() {  # log file
  if LC_ALL=C awk 'length > 2000 { exit 1 }' "$1"; then return; fi
  echo "FAIL: a log line of $(LC_ALL=C awk '{ print length }' "$1" | sort -n | tail -1) bytes"
  exit 1
}

cd "$work"
"$game" --headless --no-tutorials --seed 7 --data-dir "$work/headless" --resources "$work/resources" \
  --script "$work/win.qws" >"$work/headless.log" 2>&1 || { cut -c1-300 "$work/headless.log"; exit 1; }
check_log "$work/headless.log"
[[ -s one.png && -s win.png ]]

# The window's renderer has a texture limit of its own; see window.sh for the leak setting.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" xvfb-run -a -s "-screen 0 720x900x24" \
  "$game" --no-tutorials --seed 7 --data-dir "$work/window" --resources "$work/resources" \
  --script "$work/win.qws" >"$work/window.log" 2>&1 || { cut -c1-300 "$work/window.log"; exit 1; }
check_log "$work/window.log"
echo "2 passed, 0 failed"
