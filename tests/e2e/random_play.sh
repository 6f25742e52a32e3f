#!/usr/bin/env bash
# A stage picked at random from the game menu, with seven lives, played for a while with
# random key presses: walking, jumping, climbing, crouching, throwing and changing weapons
# (the debug keys). The game must keep running and drawing throughout, and Escape must
# lead back to the title and Exit end it with code 0. VEX_E2E_SEED repeats a run; with
# VEX_GAME pointing at a sanitizer build, its reports fail the test.
source "$VEX_E2E_LIB/xgame.sh"

SEED=${VEX_E2E_SEED:-$$}
RANDOM=$SEED
STAGE=$(( RANDOM % 5 + 1 ))
PLAY_SECONDS=12
echo "random_play: seed $SEED, stage $STAGE"

# Presses a key until the window shows something else (a press that fell between two
# frames of a busy machine is simply repeated).
press_for_change() {
  local before
  before=$(xg_shot before.png)
  cp "$before" "$XG_DIR/before.png"
  for _ in 1 2 3; do
    xg_key "$1"
    xg_wait_change "$XG_DIR/before.png" 5 && return 0
  done
  xg_fail "pressing $1 changed nothing on the screen"
}

# Pure red pixels in the top-left corner of the window: the display's "Player 1" and
# "Time" during play, nothing of the kind on the title or the stage map.
hud_red_pixels() {
  convert "$1" -crop 90x40+8+38 +repage txt:- | grep -c '#FF0000' || true
}

# A blank frame or two is the fade between a try's stage map and play (a fall ends a try);
# blank for three seconds is a fault.
stays_blank() {
  for _ in 1 2 3 4 5 6; do
    (( $(xg_colours "$(xg_shot blank.png)") > 16 )) && return 1
    sleep 0.5
  done
  return 0
}

alive() {
  kill -0 "$XG_GAME_PID" 2>/dev/null || xg_fail "the game ended ($1): $(tail -n 20 "$XG_DIR/game.log")"
}

# Waits until the play's display is on screen, pressing Space to skip a stage map.
wait_for_play() {
  local shot
  for _ in $(seq 1 "$1"); do
    alive "waiting for play"
    shot=$(xg_shot waiting.png)
    (( $(hud_red_pixels "$shot") > 20 )) && return 0
    xg_key space
    sleep 0.5
  done
  xg_fail "play never began"
}

xg_launch "$(printf '[screenres]\n3\n[scanlines]\n0\n[fscreen]\n0\n[stretch]\n0\n[debug]\n1\n')"
intro=$(xg_wait_intro 60)
xg_key Return
xg_wait_change "$intro" 30 || xg_fail "the intro does not end on a key press"
title=$(xg_wait_steady title.png 30)

press_for_change Right   # the options page
press_for_change Down
press_for_change Right   # the game options
press_for_change Down    # starting stage
for _ in $(seq 2 "$STAGE"); do press_for_change Right; done
press_for_change Down    # lives
press_for_change Right
press_for_change Right
press_for_change Up
press_for_change Up
press_for_change Left    # back to the options page
press_for_change Left    # and to the main page
press_for_change Down    # "Start game"
xg_key Return
wait_for_play 60

keys=(Right Right Right Left alt Control_L Control_L Up Down 1 2 3 4 5 6)
end=$(( SECONDS + PLAY_SECONDS ))
last=$(xg_shot play-0.png)
cp "$last" "$XG_DIR/last.png"
n=0
while (( SECONDS < end )); do
  alive "during play"
  if (( RANDOM % 3 == 0 )); then
    xdotool keydown Right
    xg_key alt "0.$(( RANDOM % 5 + 1 ))"
    xdotool keyup Right
  else
    xg_key "${keys[RANDOM % ${#keys[@]}]}" "0.$(( RANDOM % 6 + 1 ))"
  fi
  if (( ++n % 8 == 0 )); then
    shot=$(xg_shot "play-$n.png")
    if (( $(xg_colours "$shot") <= 16 )) && stays_blank; then xg_fail "the screen went blank during play"; fi
    xg_wait_change "$XG_DIR/last.png" 10 || xg_fail "the picture stood still for 10 seconds"
    cp "$shot" "$XG_DIR/last.png"
  fi
done
alive "at the end of play"

# Escape ends the game; on a stage map it only skips the map, so it may take a few.
for _ in $(seq 1 10); do
  xg_key Escape
  xg_wait_for_picture "$title" 4 && break
done
xg_wait_for_picture "$title" 1 || xg_fail "the title does not come back after Escape"
xg_key Down
xg_key Down
xg_key Return
xg_wait_exit 10
[[ "$XG_EXIT" == "0" ]] || xg_fail "Exit did not end the game with code 0: $XG_EXIT"
# A game built with the sanitizers reports there and plays on.
! grep -E -A 20 'runtime error|AddressSanitizer' "$XG_DIR/game.log" || xg_fail "sanitizer report"
echo "random_play: stage $STAGE played ${PLAY_SECONDS}s with $n key presses, title again, exit 0"
