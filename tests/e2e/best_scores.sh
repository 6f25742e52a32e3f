#!/usr/bin/env bash
# The best-score table in the real game: a damaged scores.txt is set aside at start-up
# (renamed, named in one line on standard error) and the game plays on; a table kept in the
# player's folder from an earlier run is shown by the title left alone, in turn with the demo.
source "$VEX_E2E_LIB/xgame.sh"

# "BEST SCORES" is drawn in gold at the top of the table (400 x 300 window).
table_shown() {
  local shot
  shot=$(xg_shot "$1")
  [[ $(convert "$shot" -crop 96x10+152+62 -fill black +opaque 'rgb(255,220,96)' \
       -format '%[fx:mean>0]' info:) == 1 ]]
}
# "DEMO" in yellow above the middle of the play picture.
demo_shown() {
  [[ $(convert "$1" -crop 40x12+180+42 -fill black +opaque 'rgb(255,255,0)' -format '%[fx:mean>0]' info:) == 1 ]]
}

xg_start_display
xg_make_play_dir
printf 'vexmire-scores 1\n\x00\xffnot a table\n' >"$XG_PLAY/scores.txt"
xg_start_game
xg_wait_window >/dev/null
xg_wait_intro 60 >/dev/null
[[ $(grep -c "scores.txt is damaged" "$XG_DIR/game.log") == 1 ]] ||
  xg_fail "the damaged table was not named once: $(grep -v ALSA "$XG_DIR/game.log")"
[[ -f "$XG_PLAY/scores.txt.damaged" ]] || xg_fail "the damaged table was not set aside"
[[ ! -e "$XG_PLAY/scores.txt" ]] || xg_fail "the damaged table is still in its place"
xg_end "$XG_GAME_PID"
XG_GAME_PID=""

printf 'vexmire-scores 1\n48200 5 WIN c\n12300 3 ABC -\n900 1 ZED -\n' >"$XG_PLAY/scores.txt"
xg_start_game
xg_wait_window >/dev/null
intro=$(xg_wait_intro 60)
xg_key Return
xg_wait_change "$intro" 30 || xg_fail "the intro does not end on a key press"
shown=""
for _ in $(seq 1 90); do
  if table_shown 2-table.png; then shown=1; break; fi
  # The demo comes first: a key brings the title back, and the table has its turn next.
  if demo_shown "$XG_SHOTS/2-table.png"; then xg_key space; fi
  sleep 1
done
[[ -n "$shown" ]] || xg_fail "no best-score table after idling at the title"
[[ $(cat "$XG_PLAY/scores.txt") == $'vexmire-scores 1\n48200 5 WIN c\n12300 3 ABC -\n900 1 ZED -' ]] ||
  xg_fail "showing the table changed its file"
kill -0 "$XG_GAME_PID" || xg_fail "the game ended: $(cat "$XG_DIR/game.log")"
echo "best scores: a damaged table set aside and named, the kept one shown on the idle title"
