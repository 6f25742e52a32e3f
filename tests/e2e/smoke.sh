#!/usr/bin/env bash
# The real game opens its 400 x 300 window from the default config.cfg, draws, and ends
# with code 0 when Escape is pressed.
source "$VEX_E2E_LIB/xgame.sh"

xg_launch
shot=$(xg_wait_intro 60)
size=$(identify -format '%wx%h' "$shot")
[[ "$size" == "400x300" ]] || xg_fail "window is $size, not 400x300"
[[ -f "$XG_PLAY/config.cfg" ]] || xg_fail "config.cfg was not created"

# Escape still held when the intro has faded ends the program.
xg_hold_until_exit Escape 30
[[ "$XG_EXIT" == "0" ]] || xg_fail "game did not end with code 0 after Escape: $XG_EXIT"
echo "smoke: window 400x300, $(xg_colours "$shot") colours, clean exit"
