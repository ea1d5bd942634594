#!/usr/bin/env bash
# SIGTERM and SIGINT stop a headless run through the clean exit: it ends at once, says so in its
# status, and what the player found is stored.
source "$(dirname "$0")/common.bash"

for signal in TERM INT; do
  data="$work/$signal"
  cat >"$work/play.qws" <<SCRIPT
wait 1
expect state /state/level/number 2
drag tile:W tile:A tile:K tile:E
frames 2
expect state /state/level/submittedWords ["WAKE"]
dump $work/ready.json
wait 3000
SCRIPT
  rm -f "$work/ready.json"
  "$game" --headless --no-tutorials --seed 7 --data-dir "$data" --resources "$root/resources" --level 2 \
    --script "$work/play.qws" >"$work/out" 2>&1 &
  pid=$!
  for _ in $(seq 600); do [[ -e "$work/ready.json" ]] && break; sleep 0.1; done
  [[ -e "$work/ready.json" ]] || { echo "FAIL: the run never reached the level"; cat "$work/out"; exit 1; }
  kill -s "$signal" "$pid"
  start=$(date +%s%N)
  status=0
  wait "$pid" || status=$?
  pid=
  elapsed_ms=$((($(date +%s%N) - start) / 1000000))
  expected=$((128 + $(kill -l "$signal")))
  [[ $status -eq $expected ]] || { echo "FAIL: SIG$signal: status $status, not $expected"; cat "$work/out"; exit 1; }
  # A second is plenty; the bound is loose for slow sanitizer builds on small machines.
  ((elapsed_ms < 5000)) || { echo "FAIL: SIG$signal: took $elapsed_ms ms to stop"; exit 1; }
  grep -q "stopping on signal" "$work/out" || { echo "FAIL: SIG$signal: no clean stop logged"; exit 1; }

  cat >"$work/resume.qws" <<'SCRIPT'
wait 1
expect state /state/level/submittedWords ["WAKE"]
quit
SCRIPT
  "$game" --headless --no-tutorials --seed 7 --data-dir "$data" --resources "$root/resources" --level 2 \
    --script "$work/resume.qws" ||
    { echo "FAIL: SIG$signal: the found word was not stored"; exit 1; }
  echo "SIG$signal stopped in $elapsed_ms ms"
done
echo "2 passed, 0 failed"
