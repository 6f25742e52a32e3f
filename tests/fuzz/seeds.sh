#!/usr/bin/env bash
# Writes the seed corpus of one fuzz target from the real files of a run folder.
# Usage: seeds.sh NAME RUN_DIR OUT_DIR BINARY
set -euo pipefail
name=$1 run=$2 out=$3 binary=$4
mark="====="
mkdir -p "$out"
# Files joined as the target cuts its input: a line holding only the mark between two.
join_parts() {
  local first=1
  for file in "$@"; do
    [[ $first == 1 ]] || printf '\n%s\n' "$mark"
    cat "$file"
    first=0
  done
}
case "$name" in
  tile_map)
    # Each stage's first two screens across, at its whole height: a whole stage is some
    # 17 000 numbers, which held the fuzzer to a few hundred inputs a second.
    for stage in "$run"/data/maps/l*; do
      local_dir=$(mktemp -d)
      awk 'NR == 1 { $5 = 2; $7 = 25; print; next } { NF = 25; print }' "$stage/1.map" >"$local_dir/1.map"
      for grid in platform.map stair.map wall.map; do awk '{ NF = 25; print }' "$stage/$grid" >"$local_dir/$grid"; done
      cp "$stage"/{platform.dat,wall.dat} "$local_dir/"
      join_parts "$local_dir"/{1.map,platform.map,platform.dat,stair.map,wall.map,wall.dat} >"$out/$(basename "$stage")"
      rm -rf "$local_dir"
    done ;;
  mobile_table)
    cp "$run/data/obj/mobile/mobile.dat" "$out/mobile.dat" ;;
  settings)
    # The game's own writers make the files a player's game starts from.
    "$binary" --write-seed="$out/defaults" ;;
  replay_file)
    # The recorded runs, and a short one by the game's own writer.
    cp "$(dirname "$0")"/../replays/*.vexrec "$out/"
    "$binary" --write-seed="$out/short.vexrec" ;;
  # The generated files, the small ones of each kind: a fuzzer mutates a seed's every byte.
  picture)
    for file in kestro.bmp stagemark.bmp sfx/water.bmp; do
      cp "$run/data/$file" "$out/$(tr / _ <<<"$file")"
    done ;;
  sound)
    cp "$run"/data/sound/fx/*.wav "$out/" ;;
  song)
    cp "$run"/data/sound/music/*.mid "$out/" ;;
  patch)
    find "$run/data/sound/patches" -name '*.pat' -size -40k -exec cp {} "$out/" \; ;;
  *)
    echo "no seeds for fuzz target $name" >&2; exit 1 ;;
esac
