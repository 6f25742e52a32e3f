# Damaged copies of the run folder, for the damaged-file checks. A play folder's data/ is a
# tree of links to the run folder's files, except the one file that is damaged, which is a
# file of its own: the run folder itself is never touched, and cases run side by side.
# Needs VEX_RUN_DIR and VEX_GAME; the checks source xgame.sh first for the display.

# The player's settings files as a game starts from them (the defaults).
DMG_DEFAULT_CONFIG=$'[screenres]\n3\n[scanlines]\n0\n[fscreen]\n0\n[stretch]\n0\n[debug]\n0'
DMG_DEFAULT_CONTROLS=$'walk_left 82\nwalk_right 83\nclimb 84\ncrouch 85\njump 119\nthrow 117\npause 16\n'
DMG_DEFAULT_SOUND=$'[music]\n10\n[effects]\n10\n'
DMG_SETTINGS=(config.cfg controls.cfg sound.cfg)
# missing; cut to half; cut at a line end near half; random bytes; one header byte with
# its lowest bit flipped (bit) or all its bits (byte); a folder in the file's place.
DMG_DAMAGES=(missing half lines random bit byte folder)

# Where in file $2 (its name in the tree: $1) a header byte that carries meaning lies: one
# of its kind's fields, chosen by the name. A text file's header is its first line that is
# not a comment, and the byte one of its characters.
dmg_header_offset() {
  local name=$1 file=$2 fields seed
  seed=$(cksum <<<"$name" | cut -d' ' -f1)
  case $name in
    # magic, pixel offset, header size, width, height, planes, bits, compression
    *.bmp) fields=(0 1 10 14 18 19 22 23 26 28 30) ;;
    # RIFF and WAVE, the format chunk's name, PCM, channels, rate, bits, data's name and length
    *.wav) fields=(0 8 12 20 22 24 25 34 36 40 41 43) ;;
    # MThd, its length, format, tracks, division, the first track's name and length
    *.mid) fields=(0 7 9 11 12 13 14 18 20 21) ;;
    # the magic, the instrument, waveform, layer and sample counts, the first sample's length
    *.pat) fields=(0 4 10 82 85 151 198 247 248 249) ;;
    *)
      local line start
      line=$(grep -anv '^[[:space:]]*#' "$file" | head -1 | cut -d: -f1)
      start=$(head -n $(( ${line:-1} - 1 )) "$file" | wc -c)
      mapfile -t fields < <(sed -n "${line:-1}p" "$file" | LC_ALL=C grep -abo '[^[:space:]]' | cut -d: -f1 |
                            awk -v s="$start" '{ print $1 + s }')
      ;;
  esac
  echo "${fields[seed % ${#fields[@]}]}"
}

# File $1 with the byte at $2 xor'ed with $3 (decimal).
dmg_flip_byte() {
  local old
  old=$(od -An -tu1 -j "$2" -N 1 "$1" | tr -d ' ')
  printf "$(printf '\\%03o' $(( old ^ $3 )))" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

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

# Makes play folder $1 in which file $2 (relative to the run folder, or a settings file) has
# damage $3: missing, half (cut to half its length), lines (cut at a line end near half:
# a text file that still reads as whole lines), random (random bytes, as long), bit or byte
# (a header byte flipped: its lowest bit, or all of its bits) or folder (a folder instead).
dmg_make() {
  local dir=$1 file=$2 damage=$3
  mkdir -p "$dir"
  cp -rs "$VEX_RUN_DIR/data" "$dir/data"
  cp "$VEX_RUN_DIR/allegro.cfg" "$dir/"
  local original="$dir/.original"
  if [[ $file == config.cfg ]]; then
    printf '%s' "$DMG_DEFAULT_CONFIG" >"$original"
  elif [[ $file == controls.cfg ]]; then
    printf '%s' "$DMG_DEFAULT_CONTROLS" >"$original"
  elif [[ $file == sound.cfg ]]; then
    printf '%s' "$DMG_DEFAULT_SOUND" >"$original"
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
    bit | byte)
      cp "$original" "$dir/$file"
      dmg_flip_byte "$dir/$file" "$(dmg_header_offset "$file" "$original")" "$([[ $damage == bit ]] && echo 1 || echo 255)" ;;
    folder) mkdir "$dir/$file" ;;
  esac
  rm -f "$original"
}

# Starts the game in play folder $1 (output to $1/game.log), ending it after $2 seconds
# (kept in $1/.seconds for a start again); sets DMG_PID (not to be run in a subshell: only
# this shell can wait for the game).
dmg_start() {
  echo "$2" >"$1/.seconds"
  (cd "$1" && exec timeout "$2" "$VEX_GAME") >"$1/game.log" 2>&1 &
  DMG_PID=$!
}

# Whether the game of play folder $1 ended with code 1 and a message naming file $2.
# Waits for the process $3 (a child of this shell). A game that found the display too busy
# to take one more client, as several starting side by side under load may, is started
# again, up to three times: it never got as far as the data.
dmg_rejected() {
  local code pid=$3 tries=0
  while :; do
    code=0
    wait "$pid" || code=$?
    grep -q "no display" "$1/game.log" && (( tries < 3 )) || break
    tries=$(( tries + 1 ))
    sleep "$tries"
    dmg_start "$1" "$(cat "$1/.seconds")"
    pid=$DMG_PID
  done
  [[ $code == 1 ]] && grep -qF "data file '$2'" "$1/game.log"
}
