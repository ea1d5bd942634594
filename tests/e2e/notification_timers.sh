#!/usr/bin/env bash
# A windowed run hands its reminders to the user's systemd when it quits: here to stand-ins for
# systemd-run and systemctl that write down what they are asked. The command a timer would run
# then shows the notification, or keeps it while no notification service answers.
source "$(dirname "$0")/common.bash"

mkdir -p "$work/bin"
cat >"$work/bin/systemd-run" <<'STUB'
#!/usr/bin/env bash
printf '%s\n' "$*" >>"$QW_TIMER_LOG"
STUB
cat >"$work/bin/systemctl" <<'STUB'
#!/usr/bin/env bash
printf 'systemctl %s\n' "$*" >>"$QW_TIMER_LOG"
if [[ $2 == stop ]]; then echo "Failed to stop $3: Unit $3 not loaded."; exit 5; fi
STUB
chmod +x "$work/bin/systemd-run" "$work/bin/systemctl"
export QW_TIMER_LOG=$work/timers.log

cat >"$work/run.qws" <<SCRIPT
frames 3
quit
SCRIPT
cd "$work"
PATH="$work/bin:$PATH" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  xvfb-run -a -s "-screen 0 720x900x24" \
  "$game" --data-dir data --resources "$root/resources" --script "$work/run.qws" >"$work/out" 2>&1 ||
  { echo "FAIL: the windowed run"; cat "$work/out"; exit 1; }

fail() { echo "FAIL: $*"; cat "$work/timers.log" 2>/dev/null; cat "$work/out"; exit 1; }
[[ -s "$work/timers.log" ]] || fail "nothing was handed to systemd"
armed=$(grep -c -- '--post-notification' "$work/timers.log" || true)
[[ $armed == 7 ]] || fail "$armed timers armed, not the seven reminders"
line=$(grep -- '--post-notification 21 ' "$work/timers.log") || fail "no timer for the first day's reminder"
[[ $line =~ ^--user\ --unit=quorvel-words-[0-9a-f]+-21\ --on-calendar=[0-9-]+\ [0-9:]+\ UTC\  ]] ||
  fail "first reminder: $line"
# The timer runs the game's own file, with the data folder as an absolute path.
[[ $line == *" -- $(readlink -f "$game") --post-notification 21 --data-dir $work/data" ]] ||
  fail "the timer's command: $line"

# What the timer runs: with no notification service on this bus the reminder stays scheduled.
command=${line#* -- }
set +e
env DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" $command >"$work/post" 2>&1
status=$?
set -e
[[ $status == 1 ]] || { cat "$work/post"; fail "--post-notification without a service exited $status"; }
grep -q "stays scheduled" "$work/post" || { cat "$work/post"; fail "no word that it stays"; }

# Headless runs arm nothing.
: >"$work/timers.log"
PATH="$work/bin:$PATH" "$game" --headless --no-tutorials --data-dir data --resources "$root/resources" \
  --script "$work/run.qws" >"$work/out" 2>&1 || fail "the headless run"
! grep -q -- '--post-notification' "$work/timers.log" || fail "a headless run armed a timer"
grep -q "this run arms no timers" "$work/out" || fail "a headless run did not say it keeps them"
echo "1 passed, 0 failed"
