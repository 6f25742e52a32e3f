#!/usr/bin/env bash
# The real game, its sound routed into a file: the intro and title theme is heard; starting
# a game stops it, and the stage map's jingle is heard where the game plays every effect,
# right of centre (pan 150 of 255), while the music sits in the middle; then the first
# stage's song plays.
source "$VEX_E2E_LIB/xgame.sh"
source "$VEX_E2E_LIB/audio.sh"

# Quiet stays far below this; the theme and the jingle are far above it.
audible=0.005
silent=0.0005
# The theme's start is well above quiet (-28 dBFS) and it never clips. How loud the mix is
# is not measured here: this capture runs ahead of real time, so the songs are stretched
# in it. The mix meter (tools/soundgen/mixmeter.cpp) measures that in Allegro's mixer.
theme_floor=0.04
full_scale=0.999
# The right channel over the left: about 1 for the theme, 150 / 105 for an effect.
effect_balance=1.3

capture="$XG_DIR/sound.wav"

# The loudest 0.2-second window of the capture from byte $1 on that sounds in the middle.
loudest_in_the_middle_since() {
  audio_windows "$capture" "$1" "$(audio_size "$capture")" 0.2 |
    awk -v b="$effect_balance" '$2 < b && $1 > loudest { loudest = $1 } END { print loudest + 0 }'
}

audio_capture_to "$capture"
xg_launch

# The intro plays the theme until a key is pressed; the title plays it again.
theme=0
for _ in $(seq 1 30); do
  sleep 1
  [[ -f "$capture" ]] && theme=$(audio_rms "$capture")
  audio_louder_than "$theme" "$audible" && break
done
audio_louder_than "$theme" "$audible" || xg_fail "the intro's theme is not heard: $(cat "$XG_DIR/game.log")"
xg_key space
sleep 2
theme=$(audio_rms "$capture" "$(audio_bytes "$capture" 0.5)")
theme_peak=$(audio_read "$capture" 44 "$(audio_size "$capture")" null stat 2>&1 |
  awk '/^Maximum amplitude/ { hi = $3 } /^Minimum amplitude/ { lo = -$3 } END { print (hi > lo ? hi : lo) }')
audio_louder_than "$theme" "$theme_floor" || xg_fail "the theme is too quiet: RMS $theme"
audio_louder_than "$full_scale" "$theme_peak" || xg_fail "the theme clips: peak $theme_peak"

# "Start game", the second line of the main menu: the stage map screen stops the music and
# plays its jingle once, then stays quiet while it scrolls. The capture is looked at as it
# grows, until the first quiet after the start; the jingle must come before it.
started=$(audio_size "$capture")
xg_key Down
xg_key Return
jingle=-1
for _ in $(seq 1 30); do
  sleep 1
  jingle=$(audio_windows "$capture" "$started" "$(audio_size "$capture")" 0.2 |
    awk -v b="$effect_balance" -v q="$silent" '
      $1 < q { print loudest + 0; found = 1; exit }
      $2 > b && $1 > loudest { loudest = $1 }
      END { if (!found) print -1 }')
  [[ "$jingle" != -1 ]] && break
done
[[ "$jingle" != -1 ]] || xg_fail "the music does not stop for the stage map"
audio_louder_than "$jingle" "$audible" || xg_fail "no jingle is heard on the stage map"

# Skipping the stage map leads to "Ready Go", at whose end the stage's own song starts,
# in the middle where the music sits.
skipped=$(audio_size "$capture")
xg_key space
stage=0
for _ in $(seq 1 30); do
  sleep 1
  stage=$(loudest_in_the_middle_since "$skipped")
  audio_louder_than "$stage" "$audible" && break
done
audio_louder_than "$stage" "$audible" || xg_fail "the stage's song is not heard"

# A signal can catch Allegro's sound thread in its shutdown and leave the game hanging; the
# one that cannot be caught ends it for sure.
kill -KILL "$XG_GAME_PID"
wait "$XG_GAME_PID" 2>/dev/null || true
XG_GAME_PID=""
echo "sound: theme RMS $theme; stage map jingle RMS $jingle, then quiet; stage song RMS $stage"
