#!/usr/bin/env bash
# What the real game costs on each screen under Xvfb: the share of one core it takes at the
# title, in play (stage 1, the hero standing at the start) and paused, the wake-ups a second
# of its threads, and its resident memory in play. A figure to compare builds by, on a quiet
# machine; not a test.
#   VEX_GAME=build/run/game VEX_RUN_DIR=build/run bench/screen_cpu.sh [SECONDS]
VEX_E2E_LIB=${VEX_E2E_LIB:-$(dirname "$0")/../tests/e2e/lib}
source "$VEX_E2E_LIB/xgame.sh"
set +e
seconds=${1:-20}

# Processor ticks (user + system) of the game so far, and its threads' context switches.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$XG_GAME_PID/stat"; }
switches() { cat /proc/"$XG_GAME_PID"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }

# Prints one line: the screen, % of a core, wake-ups a second, over $seconds.
measure() {
  local ticks0 switches0 ticks1 switches1 hz
  hz=$(getconf CLK_TCK)
  ticks0=$(cpu_ticks) switches0=$(switches)
  sleep "$seconds"
  ticks1=$(cpu_ticks) switches1=$(switches)
  awk -v s="$1" -v t=$((ticks1 - ticks0)) -v w=$((switches1 - switches0)) -v hz="$hz" -v d="$seconds" \
    'BEGIN {printf "%-8s %5.2f %% of a core  %6.0f wake-ups/s\n", s, 100 * t / hz / d, w / d}'
}

xg_launch
xg_wait_intro 60 >/dev/null
xg_key Return
xg_wait_steady title.png 30 >/dev/null
# The title shows a demo after 20 s left alone: measure well inside that.
(( seconds > 15 )) && title_seconds=15 || title_seconds=$seconds
seconds=$title_seconds measure title
xg_key Down
xg_key Return
sleep 1
xg_key space  # past the stage map
sleep 4       # "Ready Go" is over
measure play
echo "resident $(awk '/VmRSS/ {print $2 / 1024 " MB"}' /proc/"$XG_GAME_PID"/status) in play"
xg_shot play.png >/dev/null
xg_key p
sleep 1
measure paused
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
