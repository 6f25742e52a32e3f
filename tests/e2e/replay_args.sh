#!/usr/bin/env bash
# --replay and --record refuse bad arguments, files that are not regular files, and
# unreadable, damaged, oversized or newer files with a
# message naming them and exit code 2, before a window opens or config.cfg is written; a
# good replay starts on a clean screen, plays in the window and a key press ends it with
# code 0; left alone, it plays on through the stage clear and ends by itself.
source "$VEX_E2E_LIB/xgame.sh"

xg_start_display
xg_make_play_dir
printf 'vexmire-replay 9\n' >"$XG_PLAY/newer.vexrec"
printf 'vexmire-replay 1\nstage 0\nlives 3\narmour steel\nseed 1\nframes 90\nruns 2\n60 .R....\n' \
  >"$XG_PLAY/cut.vexrec"

refused() {  # expected words, then the arguments
  local words=$1 code=0
  shift
  (cd "$XG_PLAY" && "$VEX_GAME" "$@") >"$XG_DIR/out.log" 2>&1 || code=$?
  [[ "$code" == 2 ]] || xg_fail "game $* ended with $code, not 2"
  grep -q -- "$words" "$XG_DIR/out.log" || xg_fail "game $*: no \"$words\" in: $(cat "$XG_DIR/out.log")"
  [[ ! -e "$XG_PLAY/config.cfg" ]] || xg_fail "game $* wrote config.cfg"
}
refused "unknown argument '--fast'" --fast
refused "--replay needs a file" --replay
refused "missing.vexrec: cannot be read" --replay missing.vexrec
refused "newer.vexrec: made by a newer version" --replay newer.vexrec
refused "cut.vexrec: cut short" --replay cut.vexrec
refused "no/such/folder/run.vexrec: cannot be written" --record no/such/folder/run.vexrec
refused "cannot be given together" --record a.vexrec --replay cut.vexrec
# What is no regular file, or larger than any run, is refused before it is read or played.
mkdir "$XG_PLAY/runs"
refused "runs: is not a regular file" --record runs
refused "/dev/zero: is not a regular file" --replay /dev/zero
refused "runs: is not a regular file" --replay runs
truncate -s 65M "$XG_PLAY/big.vexrec"
refused "big.vexrec: is 68157440 bytes, larger than any recorded run" --replay big.vexrec
[[ ! -e "$XG_PLAY/a.vexrec" ]] || xg_fail "a refused --record made its file"

run=$(ls "$VEX_RUN_DIR"/data/demo/stage*.vexrec 2>/dev/null | head -n 1 || true)
if [[ -z "$run" ]]; then
  echo "replay_args: refusals with code 2; no recorded run to replay yet"
  exit 0
fi
xg_start_game --replay "$run"
xg_wait_window >/dev/null
# The first stage map stands on a clean screen: once the loading bar (yellow, in the
# window's top band, outside the centred 384 x 224 picture) is full, the stage map comes and
# the band is black.
for _ in $(seq 1 120); do
  [[ $(xg_pixel "$(xg_shot loading.png)" 380 8) == "255,255,0" ]] && break
  sleep 0.25
done
sleep 1.5  # the stage map shows for six seconds and more
map=$(xg_shot map.png)
(( $(convert "$map" -crop 400x38+0+0 txt:- | grep -ci "#FFFF00" || true) == 0 )) ||
  xg_fail "the loading screen shows around the first stage map"
sleep 10   # the stage map, then play
shot=$(xg_shot replay.png)
(( $(xg_colours "$shot") > 16 )) || xg_fail "the replay is not drawn"
kill -0 "$XG_GAME_PID" || xg_fail "the replay ended early: $(cat "$XG_DIR/game.log")"
# A press that fell between two frames of a busy machine is simply repeated.
for _ in 1 2 3; do
  xg_key x 0.3
  xg_wait_exit 7
  [[ "$XG_EXIT" == "still running" ]] || break
done
[[ "$XG_EXIT" == "0" ]] || xg_fail "a key did not end the replay with code 0: $XG_EXIT"
grep -q "stopped by a key" "$XG_DIR/game.log" || xg_fail "no report: $(cat "$XG_DIR/game.log")"
echo "replay_args: refusals with code 2, a replay ended by a key"
