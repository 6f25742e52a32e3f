#!/usr/bin/env bash
# Started where there is no display, the game says so in words and ends with code 1, leaving its
# settings as they were.
set -euo pipefail
dir=$(mktemp -d /tmp/vexmire-nodisplay-XXXXXX)
trap 'rm -rf "$dir"' EXIT
ln -s "$VEX_RUN_DIR/data" "$dir/data"
settings=$'[screenres]\n5\n[scanlines]\n1\n[fscreen]\n0\n[stretch]\n1\n[debug]\n0'
printf '%s' "$settings" >"$dir/config.cfg"
# No DISPLAY at all, and one that names no running server.
check() {  # the expected message, then the environment's change
  local words=$1 code=0
  shift
  (cd "$dir" && env "$@" timeout 20 "$VEX_GAME") >"$dir/out.log" 2>&1 || code=$?
  [[ "$code" == 1 ]] || { echo "FAIL ($*): exit code $code, not 1"; cat "$dir/out.log"; exit 1; }
  grep -qF "$words" "$dir/out.log" || { echo "FAIL ($*): no \"$words\""; cat "$dir/out.log"; exit 1; }
  [[ "$(cat "$dir/config.cfg")" == "$settings" ]] || { echo "FAIL ($*): config.cfg changed"; exit 1; }
}
check "vexmire: no display: is DISPLAY set?" -u DISPLAY
check "vexmire: no display: cannot open DISPLAY :987" DISPLAY=:987
echo "no display: message and exit code 1"
