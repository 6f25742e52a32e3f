#!/usr/bin/env bash
# Runs one fuzz target: over its seed corpus (the run folder's real files), then fuzzing for
# SECONDS where libFuzzer is built in, then once over every crash input kept under
# tests/fuzz/crashes/NAME/ (each a fault found and mended, kept so that it stays mended).
# A new crash input is left in CRASH_DIR and its name printed.
# Usage: run.sh BINARY NAME SECONDS [CORPUS_DIR [CRASH_DIR]]   (VEX_RUN_DIR: the run folder)
set -euo pipefail
binary=$1 name=$2 seconds=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "/tmp/vexmire-fuzz-$name-XXXXXX")
trap 'rm -rf "$work"' EXIT
corpus=${4:-$work/corpus}
crashes=${5:-$work/crashes}
mkdir -p "$corpus" "$crashes"
bash "$here/seeds.sh" "$name" "$VEX_RUN_DIR" "$work/seeds" "$binary"

help=$("$binary" -help=1 2>&1 || true)
if [[ $help == *libFuzzer* ]]; then
  if ! "$binary" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$crashes/" "$corpus" "$work/seeds" >"$work/log" 2>&1; then
    tail -40 "$work/log"
    echo "FAIL: fuzz target $name found a crash: $(ls "$crashes")"
    exit 1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$work/log" || true
else
  "$binary" -runs=0 "$work/seeds"
  echo "(no libFuzzer in this build: the seeds were replayed, nothing was fuzzed)"
fi

shopt -s nullglob
kept=("$here/crashes/$name"/*)
if (( ${#kept[@]} > 0 )); then
  "$binary" "${kept[@]}" >"$work/replay.log" 2>&1 || { tail -40 "$work/replay.log"; echo "FAIL: a kept crash input of $name crashes again"; exit 1; }
  echo "replayed ${#kept[@]} kept crash inputs"
fi
echo "fuzz $name: clean"
