#!/usr/bin/env bash
# What the READMEs name exists, and their headless example runs as written.
source "$(dirname "$0")/common.bash"
cd "$root"

missing=0
for path in $(grep -ohE '\b(scripts|tests|docs|data|resources|tools|src|bench)/[A-Za-z0-9_./-]*' \
                README.md tools/README.md | sort -u); do
  [[ -e "$path" ]] || { echo "FAIL: a README names $path, which does not exist"; missing=1; }
done
((missing == 0))

grep -qF -- '--script tests/e2e/start.qws' README.md
"$game" --headless --no-tutorials --data-dir "$work/data" --resources "$root/resources" --script tests/e2e/start.qws
echo "2 passed, 0 failed"
