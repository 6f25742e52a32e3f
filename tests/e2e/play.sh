#!/usr/bin/env bash
# A whole visit, with real key presses: the intro, the title's "Start game", the stage map
# and "Ready Go", a few seconds of walking and jumping, Escape back to the title, and
# "Exit" ending the process with code 0.
source "$VEX_E2E_LIB/xgame.sh"

xg_launch
intro=$(xg_wait_intro 60)

xg_key Return          # any key ends the intro
xg_wait_change "$intro" 30 || xg_fail "the intro does not end on a key press"
title=$(xg_wait_steady 2-title.png 30)

xg_key Down            # "Start game  "
xg_key Return
xg_wait_change "$title" 30 || xg_fail "the game does not start"
sleep 1
map=$(xg_shot 3-stagemap.png)
(( $(xg_colours "$map") > 16 )) || xg_fail "the stage map is not shown"
xg_key space           # skip the stage map
sleep 1
xg_shot 4-ready-go.png >/dev/null

xdotool keydown Right
sleep 2
xg_key alt
sleep 1.5
xdotool keyup Right
xg_key Control_L
sleep 0.5
play=$(xg_shot 5-play.png)
(( $(xg_colours "$play") > 16 )) || xg_fail "the stage is not drawn"
kill -0 "$XG_GAME_PID" || xg_fail "the game ended during play: $(cat "$XG_DIR/game.log")"

xg_key Escape
xg_wait_for_picture "$title" 20 || xg_fail "the title does not come back after Escape"
xg_shot 6-title-again.png >/dev/null

xg_key Down
xg_key Down            # "Exit        "
xg_key Return
xg_wait_exit 10
[[ "$XG_EXIT" == "0" ]] || xg_fail "Exit did not end the game with code 0: $XG_EXIT"
echo "play: intro, title, stage map, play, title again, exit 0"
