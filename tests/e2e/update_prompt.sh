#!/usr/bin/env bash
# The download host says a newer version is out and must be installed: the menu shows the
# forced prompt without a way past it. With the host gone, the next start shows it again.
source "$(dirname "$0")/common.bash"
server=${QW_TEST_SERVER:-$(dirname "$game")/tests/quorvel-test-server}
run() {
  local script=$1
  shift
  "$game" --headless --no-tutorials --seed 7 --data-dir "$work/data" --resources "$root/resources" --script "$script" "$@"
}

mkdir -p "$work/site"
cat >"$work/site/version.json" <<'JSON'
{"data": {"version": "99.0", "is_force": true, "description": "این نسخه دیگر کار نمی‌کند؛ نسخه‌ی تازه را نصب کن."}}
JSON
"$server" --root "$work/site" --port-file "$work/port" &
pid=$!
for _ in $(seq 200); do [[ -s $work/port ]] && break; sleep 0.05; done
port=$(cat "$work/port")

# The answer comes in real time while the headless frames fly by: give it a moment.
cat >"$work/prompt.qws" <<'SCRIPT'
wait 1.5
expect scene MainMenu
sleep 0.3
frames 30
sleep 0.3
frames 30
expect state /state/update/shown true
expect state /state/update/forced true
expect state /state/update/dismissable false
expect state /state/update/text "این نسخه دیگر کار نمی‌کند؛ نسخه‌ی تازه را نصب کن."
expect active UpdateSkipButton false
expect active UpdateForcedNote true
tap UpdateSkipButton
frames 30
expect state /state/update/shown true
# The map underneath takes no touch.
tap ContinueButton
wait 0.5
expect scene MainMenu
quit
SCRIPT
run "$work/prompt.qws" --server "http://127.0.0.1:$port"
# The start also recorded the version, as installed in this run.
grep -q '^{"versions":\[{"version":"[0-9.]*","state":0}\]}$' "$work/data/versionData.json"

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
run "$work/prompt.qws" --server "http://127.0.0.1:$port"
grep -q '^{"versions":\[{"version":"[0-9.]*","state":1}\]}$' "$work/data/versionData.json"
# And the same with no address at all, as the shipped game starts.
run "$work/prompt.qws"
echo "3 passed, 0 failed"
