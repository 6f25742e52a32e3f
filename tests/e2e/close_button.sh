#!/usr/bin/env bash
# The window's close button ends the game cleanly, with code 0, whatever screen it shows.
source "$VEX_E2E_LIB/xgame.sh"

xg_launch
xg_wait_intro 60 >/dev/null
"$VEX_CLOSE_WINDOW" "$XG_WINDOW"
xg_wait_exit 40
[[ "$XG_EXIT" == "0" ]] || xg_fail "the close button did not end the game with code 0: $XG_EXIT"
echo "close button: clean exit"
