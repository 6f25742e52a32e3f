#!/usr/bin/env bash
# Left alone at the title for 20 seconds, the game plays a recorded run as a demo with
# "DEMO" on the head-up display; a key press brings the title back, and the demo wrote
# nothing.
source "$VEX_E2E_LIB/xgame.sh"

# Without a recorded run there is no demo to play (CTest counts this as skipped).
ls "$VEX_RUN_DIR"/data/demo/stage*.vexrec >/dev/null 2>&1 || { echo "demo: no recorded run"; exit 77; }

xg_launch
intro=$(xg_wait_intro 60)
xg_key Return
xg_wait_change "$intro" 30 || xg_fail "the intro does not end on a key press"
title=$(xg_wait_steady 1-title.png 30)
before=$(cd "$XG_PLAY" && ls -l --time-style=full-iso)

# "DEMO" is drawn in yellow above the middle of the play picture (400 x 300 window).
demo_shown() {
  local shot
  shot=$(xg_shot "$1")
  [[ $(convert "$shot" -crop 40x12+180+42 -fill black +opaque 'rgb(255,255,0)' \
       -format '%[fx:mean>0]' info:) == 1 ]]
}
shown=""
for _ in $(seq 1 60); do
  if demo_shown 2-demo.png; then shown=1; break; fi
  sleep 1
done
[[ -n "$shown" ]] || xg_fail "no demo after a minute at the title"
kill -0 "$XG_GAME_PID" || xg_fail "the game ended: $(cat "$XG_DIR/game.log")"

xg_key space
xg_wait_for_picture "$title" 30 || xg_fail "a key does not bring the title back from the demo"
xg_shot 3-title-again.png >/dev/null
after=$(cd "$XG_PLAY" && ls -l --time-style=full-iso)
[[ "$before" == "$after" ]] || xg_fail "the demo wrote into the play folder: $after"
echo "demo: started after idling at the title, left on a key"
