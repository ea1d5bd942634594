# The opening every end-to-end script shares (sourced: `source "$(dirname "$0")/common.bash"`):
# the game and the source tree from the arguments, a scratch folder, and on every way out a game
# or server started in the background (its process id in `pid`) ended and the scratch removed.
set -euo pipefail
game=$1
root=${2:-}
work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill -9 "$pid" 2>/dev/null; rm -rf "$work"' EXIT
