# Damaged copies of the run folder, for the damaged-file checks. A play folder's data/ is a
# tree of links to the run folder's files, except the one file that is damaged, which is a
# file of its own: the run folder itself is never touched, and cases run side by side.
# Needs VEX_RUN_DIR and VEX_GAME; the checks source xgame.sh first for the display.

# The settings file a player's game starts from (the defaults).
DMG_DEFAULT_CONFIG=$'[screenres]\n3\n[scanlines]\n0\n[fscreen]\n0\n[stretch]\n0\n[debug]\n0'
DMG_DAMAGES=(missing half lines random)

# N bytes that look random, the same ones for the same seed.
dmg_random_bytes() {
  LC_ALL=C awk -v n="$1" -v seed="$2" 'BEGIN { srand(seed); for (i = 0; i < n; i++) printf "%c", int(rand() * 256) }'
}

# The length of file $1 cut at the last line end in its first half (0: none there).
dmg_line_cut() {
  local half last
  half=$(( $(stat -c %s "$1") / 2 ))
  if [[ $(head -c "$half" "$1" | tail -c 1 | od -An -c) == *'\n'* ]]; then echo "$half"; return; fi
  # Else where its last line, the one cut, starts.
  last=$(head -c "$half" "$1" | LC_ALL=C grep -ab '' | tail -1 | cut -d: -f1)
  echo "${last:-0}"
}

# Makes play folder $1 in which file $2 (relative to the run folder, or config.cfg) has
# damage $3: missing, half (cut to half its length), lines (cut at a line end near half:
# a text file that still reads as whole lines) or random (random bytes, as long).
dmg_make() {
  local dir=$1 file=$2 damage=$3
  mkdir -p "$dir"
  cp -rs "$VEX_RUN_DIR/data" "$dir/data"
  cp "$VEX_RUN_DIR/allegro.cfg" "$dir/"
  local original="$dir/.original"
  if [[ $file == config.cfg ]]; then
    printf '%s' "$DMG_DEFAULT_CONFIG" >"$original"
  else
    cp "$VEX_RUN_DIR/$file" "$original"
  fi
  local size
  size=$(stat -c %s "$original")
  rm -f "$dir/$file"
  case $damage in
    missing) ;;
    half) head -c $(( size / 2 )) "$original" >"$dir/$file" ;;
    lines) head -c "$(dmg_line_cut "$original")" "$original" >"$dir/$file" ;;
    random) dmg_random_bytes "$size" "$(cksum <<<"$file" | cut -d' ' -f1)" >"$dir/$file" ;;
  esac
  rm -f "$original"
}

# Starts the game in play folder $1 (output to $1/game.log), ending it after $2 seconds;
# sets DMG_PID (not to be run in a subshell: only this shell can wait for the game).
dmg_start() {
  (cd "$1" && exec timeout "$2" "$VEX_GAME") >"$1/game.log" 2>&1 &
  DMG_PID=$!
}

# Whether the game of play folder $1 ended with code 1 and a message naming file $2.
# Waits for the process $3 (a child of this shell).
dmg_rejected() {
  local code=0
  wait "$3" || code=$?
  [[ $code == 1 ]] && grep -qF "data file '$2'" "$1/game.log"
}
