#!/usr/bin/env bash
# The real game opens its 400 x 300 window from the default config.cfg, draws, and ends
# with code 0 when Escape is pressed.
source "$VEX_E2E_LIB/xgame.sh"

xg_launch
sleep 1.5

shot=$(xg_shot smoke.png)
size=$(identify -format '%wx%h' "$shot")
[[ "$size" == "400x300" ]] || xg_fail "window is $size, not 400x300"
colours=$(xg_colours "$shot")
(( colours > 2 )) || xg_fail "the window looks blank ($colours colours)"
[[ -f "$XG_PLAY/config.cfg" ]] || xg_fail "config.cfg was not created"

xg_key Escape 1.0   # held until the intro has faded: Escape then ends the program
code=$(xg_wait_exit 10)
[[ "$code" == "0" ]] || xg_fail "game did not end with code 0 after Escape: $code"
echo "smoke: window 400x300, $colours colours, clean exit"
