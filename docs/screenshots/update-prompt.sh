#!/bin/sh
# The update prompt over the map: a loopback host serves a newer version, the game asks it at
# the menu's start. From the repository root, after a build with the tests:
#   docs/screenshots/update-prompt.sh build/release/quorvel-words build/release/tests/quorvel-test-server
set -eu
game=${1:-build/release/quorvel-words}
server=${2:-build/release/tests/quorvel-test-server}
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/site"
cat >"$work/site/version.json" <<'JSON'
{"data": {"version": "1.0", "is_force": false,
          "description": "صد مرحله‌ی تازه، واژه‌نامه‌ی بزرگ‌تر و تلفظ روشن‌تر. برای نصب آماده‌ای؟"}}
JSON
"$server" --root "$work/site" --port-file "$work/port" &
pid=$!
while [ ! -s "$work/port" ]; do sleep 0.05; done
"$game" --headless --seed 7 --data-dir "$work/data" --server "http://127.0.0.1:$(cat "$work/port")" \
  --script docs/screenshots/update-prompt.qws
