#!/usr/bin/env bash
# Pause in the real game: P stops play and shows "PAUSED" over a picture that holds still,
# F12 saves that picture as a PNG in screenshots/, and P again goes on.
source "$VEX_E2E_LIB/xgame.sh"

# Yellow pixels where the pause box stands (the 384 x 224 picture is centred in 400 x 300).
paused_pixels() {
  convert "$1" -crop 80x20+160+140 txt:- | grep -ci "#FFFF00" || true
}

xg_launch
intro=$(xg_wait_intro 60)
xg_key Return
title=$(xg_wait_steady 2-title.png 30)
xg_key Down            # "Start game  "
xg_key Return
xg_wait_change "$title" 30 || xg_fail "the game does not start"
sleep 1
xg_key space           # skip the stage map
sleep 3                # "Ready Go" is over
xdotool keydown Right
sleep 0.5

xg_key p
xdotool keyup Right
sleep 0.5
first=$(xg_shot 3-paused.png)
sleep 1.5
second=$(xg_shot 4-still-paused.png)
(( $(paused_pixels "$first") > 40 )) || xg_fail "no PAUSED on the screen after P"
[[ $(compare -metric AE "$first" "$second" null: 2>&1 || true) == 0 ]] ||
  xg_fail "the picture moves while paused"

xg_key F12
sleep 0.5
saved="$XG_PLAY/screenshots/vexmire-0001.png"
[[ -f "$saved" ]] || xg_fail "F12 saved no screenshot"
[[ $(identify -format '%wx%h' "$saved") == 384x224 ]] || xg_fail "the screenshot is not a 384x224 PNG"

xg_key p
xg_wait_change "$second" 10 || xg_fail "play does not go on after P"
(( $(paused_pixels "$(xg_shot 5-going-on.png)") < 40 )) || xg_fail "PAUSED stays after P"
kill -0 "$XG_GAME_PID" || xg_fail "the game ended: $(cat "$XG_DIR/game.log")"
echo "pause: P pauses with PAUSED over a still picture, F12 saves it, P goes on"
