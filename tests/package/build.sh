#!/usr/bin/env bash
# Builds this tree's Debian packages twice, side by side in work folders of their own, for
# the other package tests: they check the first build, and the second is compared with it
# byte for byte. Each build makes only what is installed (no tests), so both cost about one
# game build.
set -euo pipefail
dir=$VEX_PACKAGE_DIR
rm -rf "$dir"
mkdir -p "$dir"
jobs=$(( ($(nproc) + 1) / 2 ))
pids=()
for build in first second; do
  mkdir -p "$dir/$build"
  VEX_PACKAGE_WORK=$dir/work-$build VEX_PACKAGE_JOBS=$jobs \
    "$VEX_SOURCE_ROOT/scripts/package" "$dir/$build" >"$dir/$build.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in 0 1; do
  wait "${pids[$i]}" || failed=1
done
if (( failed )); then
  cat "$dir"/first.log "$dir"/second.log
  exit 1
fi
ls "$dir"/first/*.deb
