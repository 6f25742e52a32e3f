#!/usr/bin/env bash
# The picture on a 1920 x 1080 desktop at the default picture size (Auto): a window of four
# times the 384 x 224 picture, every pixel of it exactly the picture scaled by four; F11 gives
# full screen at the desktop's size with the same picture centred on black, and back. A
# recorded run replayed while F11 switches twice still meets every state hash.
# The window and full-screen pictures are left in XG_SHOTS when that is given (docs/).
XG_SCREEN=1920x1080x24
XG_SCALE=default
source "$VEX_E2E_LIB/xgame.sh"

# Whether a window covers the whole desktop: the full screen is up.
full_screen_up() {
  xwininfo -root -tree | grep -q ' 1920x1080+0+0'
}

# Whether two pictures are the same pixel for pixel.
same_picture() {
  [[ $(compare -metric AE "$1" "$2" null: 2>&1 || true) == 0 ]]
}

# The newest screenshot F12 saved: the 384 x 224 picture itself.
saved_picture() {
  local before=$(ls "$XG_PLAY/screenshots" 2>/dev/null | wc -l)
  xg_key F12
  for _ in $(seq 1 20); do
    (( $(ls "$XG_PLAY/screenshots" 2>/dev/null | wc -l) > before )) && break
    sleep 0.25
  done
  ls -d "$XG_PLAY"/screenshots/* | sort | tail -n 1
}

xg_launch
[[ "$(xdotool getwindowgeometry "$XG_WINDOW" | grep Geometry)" == *1536x896* ]] ||
  xg_fail "the window at Auto is not 1536x896: $(xdotool getwindowgeometry "$XG_WINDOW")"
xg_wait_intro 60 >/dev/null
xg_key Return
window=$(xg_wait_steady window-auto-1920x1080.png 30)
picture=$(saved_picture)
[[ $(identify -format '%wx%h' "$picture") == 384x224 ]] || xg_fail "F12 saved no 384x224 picture"
convert "$picture" -alpha off -scale 400% "$XG_SHOTS/times-four.png"
same_picture "$window" "$(xg_shot window-again.png)" || xg_fail "the title moved while it was measured"
same_picture "$window" "$XG_SHOTS/times-four.png" || xg_fail "the window is not the picture scaled by four"

xg_key F11
full=""
for _ in $(seq 1 40); do
  xwd -silent -root | convert xwd:- "png:$XG_SHOTS/fullscreen-1920x1080.png"
  convert "$XG_SHOTS/fullscreen-1920x1080.png" -crop 1536x896+192+92 +repage "$XG_DIR/middle.png"
  if same_picture "$XG_DIR/middle.png" "$XG_SHOTS/times-four.png"; then full=yes; break; fi
  sleep 0.25
done
[[ -n "$full" ]] || xg_fail "full screen does not show the picture scaled by four in the middle"
full_screen_up || xg_fail "no window covers the desktop after F11"
[[ $(convert "$XG_SHOTS/fullscreen-1920x1080.png" -fill black -draw 'rectangle 192,92 1727,987' \
       -format '%[fx:maxima]' info:) == 0 ]] || xg_fail "full screen is not black around the picture"
xg_key F11
for _ in $(seq 1 40); do
  shot=$(xg_shot window-back.png 2>/dev/null || true)
  [[ -n "$shot" ]] && same_picture "$shot" "$window" && break
  shot=""
  sleep 0.25
done
[[ -n "$shot" ]] || xg_fail "F11 again does not bring the window back"
kill -0 "$XG_GAME_PID" || xg_fail "the game ended: $(cat "$XG_DIR/game.log")"
xg_end "$XG_GAME_PID"
XG_GAME_PID=""

# The first 1200 frames of stage 1's recorded run, F11 pressed twice while it plays.
run=$(ls "$VEX_RUN_DIR"/data/demo/stage1.vexrec 2>/dev/null || true)
if [[ -z "$run" ]]; then
  echo "scale: window and full screen exact; no recorded run to replay yet"
  exit 0
fi
awk -v keep=1200 '
  /^frames / { print "frames " keep; next }
  /^runs / { section = "runs"; count = 0; kept = 0; lines = ""; next }
  /^hashes / { section = "hashes"; printf "runs %d\n%s", kept, lines; hashes = ""; n = 0; next }
  /^end/ { printf "hashes %d\n%s", n, hashes; print; next }
  section == "runs" {
    if (count < keep) {
      take = $1; if (count + take > keep) take = keep - count
      lines = lines take " " $2 "\n"; kept++; count += take
    }
    next
  }
  section == "hashes" { if ($1 <= keep) { hashes = hashes $0 "\n"; n++ } next }
  { print }
' "$run" >"$XG_PLAY/short.vexrec"
xg_start_game --replay short.vexrec
xg_wait_window >/dev/null
sleep 10      # the stage map, then play
# On a busy machine the loading may outlast the wait above, and a key pressed while the game
# loads is not seen: F11 again until the full screen comes (each press seen switches once).
for _ in 1 2 3 4 5 6; do
  xg_key F11 0.5
  for _ in $(seq 1 16); do full_screen_up && break 2; sleep 0.5; done
done
full_screen_up || xg_fail "F11 in the replay gave no full screen: $(cat "$XG_DIR/game.log")"
xg_key F11 0.5
xg_wait_exit 90
[[ "$XG_EXIT" == 0 ]] || xg_fail "the replay through F11 ended with $XG_EXIT: $(cat "$XG_DIR/game.log")"
grep -q "replayed to its end" "$XG_DIR/game.log" || xg_fail "no end of the replay: $(cat "$XG_DIR/game.log")"
echo "scale: a 1536x896 window exact at Auto, full screen centred on black, F11 keeps the replay's hashes"
