#!/bin/bash
# Regenerates the five recorded runs (tests/replays/stage1..5.vexrec) with the play bot,
# one stage per process, all at once. Run by `make replays` after a change meant to alter
# play; each run is checked to replay to its own hashes before it is written.
#   make_replays.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)/tests/replays
mkdir -p "$out"
cd "$build/run" || exit 1
start=$SECONDS
pids=()
for stage in 0 1 2 3 4; do
  file="$out/stage$((stage + 1)).vexrec"
  "$build/tools/playbot/playbot" --stage "$stage" --out "$file.new" \
    2> >(sed "s/^/[stage $((stage + 1))] /" >&2) &
  pids+=($!)
done
failed=0
for stage in 0 1 2 3 4; do
  file="$out/stage$((stage + 1)).vexrec"
  if wait "${pids[$stage]}"; then
    mv "$file.new" "$file"
  else
    rm -f "$file.new"
    echo "make_replays: stage $((stage + 1)) found no run; its old run is kept" >&2
    failed=1
  fi
done
echo "make_replays: done in $((SECONDS - start)) s" >&2
exit $failed
