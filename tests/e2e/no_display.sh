#!/usr/bin/env bash
# Started where there is no display, the game says so and ends with code 1, leaving its
# settings as they were.
set -euo pipefail
dir=$(mktemp -d /tmp/vexmire-nodisplay-XXXXXX)
trap 'rm -rf "$dir"' EXIT
ln -s "$VEX_RUN_DIR/data" "$dir/data"
settings=$'[screenres]\n5\n[scanlines]\n1\n[fscreen]\n0\n[stretch]\n1\n[debug]\n0'
printf '%s' "$settings" >"$dir/config.cfg"
code=0
(cd "$dir" && env -u DISPLAY timeout 20 "$VEX_GAME") >"$dir/out.log" 2>&1 || code=$?
[[ "$code" == 1 ]] || { echo "FAIL: exit code $code, not 1"; cat "$dir/out.log"; exit 1; }
grep -q "cannot open a window" "$dir/out.log" || { echo "FAIL: no message"; cat "$dir/out.log"; exit 1; }
[[ "$(cat "$dir/config.cfg")" == "$settings" ]] || { echo "FAIL: config.cfg changed"; exit 1; }
echo "no display: message and exit code 1"
