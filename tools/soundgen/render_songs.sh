#!/usr/bin/env bash
# A second, independent player for the songs: TiMidity++ with the freepats instruments
# renders each one; it must find every instrument among them, lose no notes and be clearly
# audible. TiMidity always reads its own default set as well, so it is asked to say where
# each instrument comes from: one taken from a soundfont is one that freepats lacks.
# $1: the folder of the generated songs; every song in it is played (which songs the game
# needs is the sound tests' check, from core/base/data_files.h).
set -euo pipefail
music=$1
scratch=$(mktemp -d /tmp/vexmire-songs-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failed=0
for song in "$music"/*.mid; do
  name=$(basename "$song" .mid)
  log="$scratch/$name.log"
  if ! timidity -c /etc/timidity/freepats.cfg -s 22050 -idv -Ow -o "$scratch/$name.wav" "$song" >"$log" 2>&1; then
    echo "FAIL: timidity cannot play $song:"; cat "$log"; failed=1; continue
  fi
  if grep -iE 'loading sf|no instrument|not be heard|error|warning|lost totally: [1-9]' "$log"; then
    echo "FAIL: $song does not play cleanly in timidity"; failed=1
  fi
  rms=$(sox "$scratch/$name.wav" -n stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }')
  if awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }'; then
    echo "$name: RMS $rms"
  else
    echo "FAIL: $song is silent or nearly so in timidity (RMS $rms)"; failed=1
  fi
done
exit "$failed"
