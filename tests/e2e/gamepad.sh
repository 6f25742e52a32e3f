#!/usr/bin/env bash
# The gamepad through Allegro's own Linux joystick driver: the game opens /dev/input/js0,
# which the LD_PRELOAD double of tests/e2e/fake_joystick.c answers with a FIFO that this
# test writes the kernel's joystick events into. The pad leaves the intro, moves the title's
# cursor and starts a game, skips the stage map, walks, jumps, throws, pauses and goes on;
# a stick that rests a little off its centre (a worn one) does nothing. The game is recorded
# (--record), so the keys that the pad held are read back from the file.
source "$VEX_E2E_LIB/xgame.sh"

[[ -n "${VEX_FAKE_JOYSTICK:-}" && -f "$VEX_FAKE_JOYSTICK" ]] || xg_fail "no joystick double built"

PAD_FIFO="$XG_DIR/js0"
mkfifo "$PAD_FIFO"
# Read and write, so that opening it waits for nobody.
exec 5<>"$PAD_FIFO"

# One struct js_event: a time (unused here), the value, the type (1 button, 2 axis), the number.
pad_event() {
  local type=$1 number=$2 value=$3
  (( value < 0 )) && value=$(( value + 65536 ))
  printf "$(printf '\\x00\\x00\\x00\\x00\\x%02x\\x%02x\\x%02x\\x%02x' \
    $(( value & 255 )) $(( value >> 8 )) "$type" "$number")" >&5
}
pad_axis() { pad_event 2 "$1" "$2"; }
# Presses and lets go of a button (0 is the pad's button 1), held long enough for a frame.
pad_button() {
  pad_event 1 "$1" 1
  sleep "${2:-0.2}"
  pad_event 1 "$1" 0
}

# Yellow pixels where the pause box stands (the 384 x 224 picture is centred in 400 x 300).
paused_pixels() {
  convert "$1" -crop 80x20+160+140 txt:- | grep -ci "#FFFF00" || true
}

xg_start_display
xg_make_play_dir
XG_GAME_ENV=(LD_PRELOAD="$VEX_FAKE_JOYSTICK" VEX_FAKE_JOYSTICK_FIFO="$PAD_FIFO")
xg_start_game --record pad.vexrec
xg_wait_window >/dev/null
intro=$(xg_wait_intro 60)
pad_button 0
xg_wait_change "$intro" 20 || xg_fail "the pad's button does not leave the intro"
title=$(xg_wait_steady 2-title.png 30)
pad_axis 1 32767       # stick down: "Start game  "
sleep 0.3
pad_axis 1 0
sleep 0.3
pad_button 0
xg_wait_change "$title" 20 || xg_fail "the stick and a button do not start the game from the title"
sleep 1.5
pad_button 0           # skip the stage map
sleep 3.5              # "Ready Go" is over

# A worn stick resting a third of the way down: past the library's own halves (a quarter),
# inside the dead zone, so no crouch.
pad_axis 1 11000
pad_axis 0 32767       # walk right
sleep 1.5
pad_button 0 0.3       # jump
sleep 0.6
pad_button 1 0.2       # throw
sleep 0.5
pad_axis 0 0

pad_button 7           # Start: pause
sleep 0.5
paused=$(xg_shot 3-paused.png)
(( $(paused_pixels "$paused") > 40 )) || xg_fail "no PAUSED after the pad's Start button"
pad_button 7
xg_wait_change "$paused" 10 || xg_fail "play does not go on after Start again"
sleep 0.5
xg_key Escape
for _ in $(seq 1 40); do
  grep -q "recorded .* frames into" "$XG_DIR/game.log" && break
  sleep 0.25
done
grep -q "recorded .* frames into" "$XG_DIR/game.log" || xg_fail "no recording written: $(cat "$XG_DIR/game.log")"

# The recorded key runs, "COUNT LRUDJF" with '.' for a key up; held KEY: some run holds it.
runs=$(awk '/^runs /{on=1; next} /^hashes /{on=0} on {print $2}' "$XG_PLAY/pad.vexrec")
held() { grep -q "$1" <<<"$runs"; }
held R || xg_fail "the stick did not walk right"
held J || xg_fail "button 1 did not jump"
held F || xg_fail "button 2 did not throw"
if held D; then xg_fail "the resting stick crouched"; fi
if held U; then xg_fail "the resting stick climbed"; fi
kill -0 "$XG_GAME_PID" || xg_fail "the game ended: $(cat "$XG_DIR/game.log")"
echo "gamepad: the driver's pad leaves the intro, starts a game from the menu, walks, jumps, throws and pauses; a resting stick does nothing"
