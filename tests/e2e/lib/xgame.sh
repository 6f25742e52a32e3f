# Helpers for end-to-end tests: a private Xvfb display, the real game binary in a private
# play folder, real key presses and screenshots. Source this file; it cleans up on exit.
# Needs VEX_GAME (the binary) and VEX_RUN_DIR (the folder holding data/).

set -euo pipefail

XG_DIR=$(mktemp -d /tmp/vexmire-e2e-XXXXXX)
XG_XVFB_PID=""
XG_GAME_PID=""
XG_SHOTS=${XG_SHOTS:-$XG_DIR/shots}
mkdir -p "$XG_SHOTS"

# Ends a process of ours by its id: politely, then for sure.
xg_end() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 1 20); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null || true
}

xg_cleanup() {
  [[ -n "$XG_GAME_PID" ]] && xg_end "$XG_GAME_PID"
  [[ -n "$XG_XVFB_PID" ]] && xg_end "$XG_XVFB_PID"
  rm -rf "$XG_DIR"
}
trap xg_cleanup EXIT

xg_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts Xvfb on a free display number and exports DISPLAY; its screen is XG_SCREEN
# (width x height x depth, 1024x768x24 unless given).
xg_start_display() {
  local fifo="$XG_DIR/displayfd"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${XG_SCREEN:-1024x768x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XG_XVFB_PID=$!
  local number
  read -r -t 20 number <"$fifo" || xg_fail "Xvfb did not start"
  export DISPLAY=":$number"
  # On a busy machine the server may name its display before it takes connections.
  for _ in $(seq 1 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  xg_fail "Xvfb on $DISPLAY takes no connections"
}

# A play folder of its own: the generated data and allegro.cfg of the run folder, and the
# config.cfg given as $1 (or none, so that the game writes its defaults). The picture size
# is XG_SCALE (a word of scale.cfg): config.cfg's video mode unless given, the window whose
# places the tests measure; scale.sh tests the scaled screens.
xg_make_play_dir() {
  XG_PLAY="$XG_DIR/play"
  mkdir -p "$XG_PLAY"
  [[ -d "$VEX_RUN_DIR/data" ]] && ln -s "$VEX_RUN_DIR/data" "$XG_PLAY/data"
  [[ -e "$VEX_RUN_DIR/allegro.cfg" ]] && cp "$VEX_RUN_DIR/allegro.cfg" "$XG_PLAY/"
  [[ "${XG_SCALE:-mode}" == default ]] || printf '[scale]\n%s\n' "${XG_SCALE:-mode}" >"$XG_PLAY/scale.cfg"
  if [[ $# -gt 0 ]]; then printf '%s' "$1" >"$XG_PLAY/config.cfg"; fi
  return 0
}

# Starts the game in the play folder with the arguments given, and the variables of
# XG_GAME_ENV (NAME=value words) in its environment; its output goes to $XG_DIR/game.log.
# Both are kept, so that a start again after a slow display is the same game.
XG_GAME_ENV=()
XG_GAME_ARGS=()
xg_start_game() {
  XG_GAME_ARGS=("$@")
  (cd "$XG_PLAY" && exec env "${XG_GAME_ENV[@]}" "$VEX_GAME" "$@") >"$XG_DIR/game.log" 2>&1 &
  XG_GAME_PID=$!
}

# Waits until the game's window exists and is mapped; prints its id.
xg_wait_window() {
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name '^Vexmire$' 2>/dev/null | head -n 1 || true)
    [[ -n "$id" ]] && break
    if ! kill -0 "$XG_GAME_PID" 2>/dev/null; then
      # A display that is slow to take its first clients under load: up to three more tries.
      if grep -q "no display" "$XG_DIR/game.log" && (( ${XG_RETRIED:-0} < 3 )); then
        XG_RETRIED=$(( ${XG_RETRIED:-0} + 1 ))
        sleep "$XG_RETRIED"
        xg_start_game "${XG_GAME_ARGS[@]}"
        continue
      fi
      xg_fail "the game ended before opening its window: $(cat "$XG_DIR/game.log")"
    fi
    sleep 0.1
  done
  [[ -n "$id" ]] || xg_fail "no window titled Vexmire"
  XG_WINDOW=$id
  xdotool mousemove --window "$XG_WINDOW" 10 10 windowfocus --sync "$XG_WINDOW" 2>/dev/null || true
  echo "$id"
}

# The usual start: a display, a fresh play folder ($1: its config.cfg, if any), the game and
# its window.
xg_launch() {
  xg_start_display
  xg_make_play_dir "$@"
  xg_start_game
  xg_wait_window >/dev/null
}

# Presses and releases a key (xdotool key name), holding it long enough for a frame to see it.
xg_key() {
  xdotool keydown "$1"
  sleep "${2:-0.15}"
  xdotool keyup "$1"
}

# Saves a screenshot of the game's window as PNG ($1: file name inside the shots folder).
xg_shot() {
  local file="$XG_SHOTS/$1"
  xwd -silent -id "$XG_WINDOW" | convert xwd:- "png:$file"
  echo "$file"
}

# Waits up to $2 seconds until the window shows the same picture as screenshot $1.
xg_wait_for_picture() {
  local reference=$1 probe
  for _ in $(seq 1 $(( $2 * 4 ))); do
    probe=$(xg_shot probe.png)
    if [[ $(compare -metric AE "$reference" "$probe" null: 2>&1 || true) == 0 ]]; then return 0; fi
    sleep 0.25
  done
  return 1
}

# Waits up to $2 seconds until the window holds still on a picture (two shots alike, not
# blank); saves it as $1 in the shots folder and prints its path.
xg_wait_steady() {
  local previous="" shot
  for _ in $(seq 1 $(( $2 * 2 ))); do
    shot=$(xg_shot "$1")
    if [[ -n "$previous" ]] && (( $(xg_colours "$shot") > 16 )) &&
       [[ $(compare -metric AE "$previous" "$shot" null: 2>&1 || true) == 0 ]]; then
      echo "$shot"
      return 0
    fi
    cp "$shot" "$XG_DIR/previous.png"
    previous="$XG_DIR/previous.png"
    sleep 0.5
  done
  xg_fail "the window never held still on a picture ($1)"
}

# The colour of one pixel of a picture, as r,g,b.
xg_pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Waits until the loading screen (its yellow bar at the top) has given way to the intro
# picture, and the intro holds still; prints the screenshot's path.
xg_wait_intro() {
  local shot
  for _ in $(seq 1 "$1"); do
    shot=$(xg_wait_steady 1-intro.png "$1")
    [[ $(xg_pixel "$shot" 5 8) != "255,255,0" ]] && { echo "$shot"; return 0; }
    sleep 0.5
  done
  xg_fail "the intro picture never came after the loading screen"
}

# Waits up to $2 seconds until the window shows something else than screenshot $1.
xg_wait_change() {
  local probe
  for _ in $(seq 1 $(( $2 * 4 ))); do
    probe=$(xg_shot probe.png)
    if [[ $(compare -metric AE "$1" "$probe" null: 2>&1 || true) != 0 ]]; then return 0; fi
    sleep 0.25
  done
  return 1
}

# Holds a key down until the game has ended (at most $2 seconds); sets XG_EXIT.
xg_hold_until_exit() {
  xdotool keydown "$1"
  xg_wait_exit "$2"
  xdotool keyup "$1" 2>/dev/null || true
}

# Number of distinct colours in a picture: a blank window has one.
xg_colours() {
  convert "$1" -format '%k' info:
}

# Waits up to $1 seconds for the game to end and sets XG_EXIT to its exit code (or to
# "still running"). Not to be run in a subshell: only this shell can wait for the game.
xg_wait_exit() {
  XG_EXIT="still running"
  for _ in $(seq 1 $(( $1 * 10 ))); do
    if ! kill -0 "$XG_GAME_PID" 2>/dev/null; then
      XG_EXIT=0
      wait "$XG_GAME_PID" || XG_EXIT=$?
      XG_GAME_PID=""
      return 0
    fi
    sleep 0.1
  done
}
