#!/usr/bin/env bash
# A damaged data file never plays: for one file of each kind, missing, cut to half, cut at
# a line end near half, replaced by random bytes, with a header byte flipped two ways and
# replaced by a folder, the real game ends with code 1 and a message naming the file.
# A damaged config.cfg starts the game with the defaults (the picture size Auto: a 768 x 448
# window on the tests' 1024 x 768 display). The whole
# matrix over every file of the data tree is scripts/damage-matrix.
source "$VEX_E2E_LIB/xgame.sh"
source "$VEX_E2E_LIB/damage.sh"

files=(
  data/obj/player/player.bmp   # a sprite sheet
  data/background.bmp          # a screen picture, drawn at its size
  data/maps/l1/map1.bmp        # a tile sheet
  data/sound/fx/land.wav       # a sample
  data/sound/music/l1.mid      # a song
  data/maps/l1/1.map           # a tile map
  data/maps/l1/platform.dat    # the frame tables
  data/maps/l1/wall.dat
  data/obj/mobile/mobile.dat
  data/demo/stage1.vexrec      # a demo run
)

xg_start_display
failed=0
cases=0
# Eight games at a time, each in a play folder of its own.
check_batch() {
  local i dir file damage
  for i in "${!pids[@]}"; do
    IFS='|' read -r dir file damage <<<"${dirs[$i]}"
    if dmg_rejected "$dir" "$file" "${pids[$i]}"; then
      echo "rejected: $file $damage"
    else
      echo "FAIL: $file $damage was not rejected by name: $(grep -v '^ALSA' "$dir/game.log" | tail -3)"
      failed=1
    fi
  done
  pids=()
  dirs=()
}
pids=()
dirs=()
for file in "${files[@]}"; do
  for damage in "${DMG_DAMAGES[@]}"; do
    # A stage without a demo run has no demo: a missing one is no damage.
    [[ $file == data/demo/* && $damage == missing ]] && continue
    dir="$XG_DIR/$(tr / _ <<<"$file")-$damage"
    dmg_make "$dir" "$file" "$damage"
    dmg_start "$dir" 120
    pids+=("$DMG_PID")
    dirs+=("$dir|$file|$damage")
    cases=$((cases + 1))
    (( ${#pids[@]} < 8 )) || check_batch
  done
done
check_batch

# config.cfg: each damage still starts the game, in the default window.
for damage in "${DMG_DAMAGES[@]}"; do
  XG_PLAY="$XG_DIR/config-$damage"
  dmg_make "$XG_PLAY" config.cfg "$damage"
  xg_start_game
  xg_wait_window >/dev/null
  size=$(identify -format '%wx%h' "$(xg_wait_steady "config-$damage.png" 60)")
  xg_end "$XG_GAME_PID"
  XG_GAME_PID=""
  if [[ $size == 768x448 ]]; then
    echo "defaults: config.cfg $damage"
  else
    echo "FAIL: config.cfg $damage gave a $size window"
    failed=1
  fi
done
# A missing instrument patch, and the instrument list cut at a line end (it still reads as
# whole lines): the game plays on and names the file, once.
check_named() {
  local file=$1 damage=$2 message=$3 named
  XG_PLAY="$XG_DIR/named-$damage"
  dmg_make "$XG_PLAY" "$file" "$damage"
  xg_start_game
  xg_wait_window >/dev/null
  xg_wait_steady "named-$damage.png" 60 >/dev/null
  kill -0 "$XG_GAME_PID" 2>/dev/null || { echo "FAIL: the game ended with $file $damage"; failed=1; }
  named=$(grep -c "$message" "$XG_DIR/game.log" || true)
  [[ $named == 1 ]] || { echo "FAIL: $file $damage was named $named times"; failed=1; }
  xg_end "$XG_GAME_PID"
  XG_GAME_PID=""
  echo "named: $file $damage"
}
check_named data/sound/patches/p005.pat missing "instrument patch 'data/sound/patches/p005.pat' is missing"
check_named data/sound/patches/p005.pat folder "instrument patch 'data/sound/patches/p005.pat' is not a regular file"
check_named data/sound/patches/default.cfg lines "instrument list 'data/sound/patches/default.cfg' is cut short"

[[ $failed == 0 ]] || xg_fail "a damaged file was not handled"
echo "damaged files: all $cases cases rejected by name, config.cfg falls back to its defaults, a missing patch and a cut instrument list are named once"
