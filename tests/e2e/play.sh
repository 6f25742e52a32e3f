#!/usr/bin/env bash
# A whole visit, with real key presses: the intro, the title's "Start game", the stage map
# and "Ready Go", a few seconds of walking and jumping, Escape back to the title, and
# "Exit" ending the process with code 0. On the title the game sleeps between its frames
# (a spinning wait would keep a processor busy), and play begins with the stage drawn
# under "Ready Go".
source "$VEX_E2E_LIB/xgame.sh"

# Processor time of the game so far, in clock ticks (user and system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$XG_GAME_PID/stat"; }
# Pixels of the "Ready Go" red in the middle of a picture (the display's red texts lie at
# its top left).
red_pixels() {
  convert "$1" -gravity center -crop 40%x20%+0+0 +repage -fx 'r > 0.9 && g < 0.1 && b < 0.1 ? 1 : 0' \
    -format '%[fx:int(mean*w*h)]' info:
}

xg_launch
intro=$(xg_wait_intro 60)

xg_key Return          # any key ends the intro
xg_wait_change "$intro" 30 || xg_fail "the intro does not end on a key press"
title=$(xg_wait_steady 2-title.png 30)
before=$(cpu_ticks)
sleep 3
spent=$(( $(cpu_ticks) - before ))
ticks=$(getconf CLK_TCK)
echo "on the title: $spent of $(( 3 * ticks )) clock ticks of a processor in 3 s"
(( spent < 3 * ticks / 2 )) || xg_fail "the title kept a processor busy ($spent of $(( 3 * ticks )) ticks): its waits spin"

xg_key Down            # "Start game  "
xg_key Return
xg_wait_change "$title" 30 || xg_fail "the game does not start"
sleep 1
map=$(xg_shot 3-stagemap.png)
(( $(xg_colours "$map") > 16 )) || xg_fail "the stage map is not shown"
xg_key space           # skip the stage map
sleep 1
ready=$(xg_shot 4-ready-go.png)
(( $(xg_colours "$ready") > 16 )) || xg_fail "the stage is not drawn under Ready Go"
[[ $(compare -metric AE "$map" "$ready" null: 2>&1 || true) != 0 ]] || xg_fail "the stage map stays after a key"
(( $(red_pixels "$ready") > 50 )) || xg_fail "play did not begin: no \"Ready Go\" on the stage"

xdotool keydown Right
sleep 2
xg_key alt
sleep 1.5
xdotool keyup Right
xg_key Control_L
sleep 0.5
play=$(xg_shot 5-play.png)
(( $(xg_colours "$play") > 16 )) || xg_fail "the stage is not drawn"
[[ $(compare -metric AE "$ready" "$play" null: 2>&1 || true) != 0 ]] || xg_fail "nothing moved in play"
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
