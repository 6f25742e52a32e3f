# Helpers for hearing what a program plays without speakers or a sound card: ALSA's
# `file` plugin, made the default device by an .asoundrc in a HOME of its own, writes
# everything played into a WAV file. Source this file.
#
# Allegro hands ALSA unsigned 16-bit stereo samples while the plugin's WAV header says
# signed, so the measures below read the data after the header as unsigned samples. The
# plugin takes sound as fast as it comes, ahead of real time: positions in the capture are
# counted in bytes, not in seconds of the clock.

# Routes the sound of every program started afterwards from this shell into $1. Sets HOME.
audio_capture_to() {
  local file=$1 home
  home=$(mktemp -d /tmp/vexmire-audio-XXXXXX)
  cat >"$home/.asoundrc" <<ASOUNDRC
pcm.!default {
  type file
  slave.pcm "null"
  file "$file"
  format "wav"
}
ASOUNDRC
  export HOME=$home
}

# Bytes of sound written to $1 so far (0 while the file does not exist).
audio_size() {
  [[ -f "$1" ]] && stat -c %s "$1" || echo 0
}

# Bytes that $2 seconds of sound take in the capture $1.
audio_bytes() {
  awk -v s="$2" -v r="$(soxi -r "$1")" -v c="$(soxi -c "$1")" 'BEGIN { printf "%d", s * r * c * 2 }'
}

# The capture $1 from byte $2 to byte $3 through sox: into nothing ($4 null) or as text
# lines of samples on standard output ($4 dat), after the sox effects $5...
audio_read() {
  local file=$1 from=$2 to=$3 rate channels frame output=(-n)
  [[ "$4" == dat ]] && output=(-t dat -)
  shift 4
  rate=$(soxi -r "$file")
  channels=$(soxi -c "$file")
  frame=$(( 2 * channels ))
  (( from < 44 )) && from=44
  sox -t raw -e unsigned-integer -b 16 -c "$channels" -r "$rate" "$file" "${output[@]}" \
    trim "$(( from / frame ))s" "$(( (to - from) / frame ))s" "$@"
}

# The RMS amplitude (0 to 1) of the capture $1 from byte $2 (default: its start) to byte $3
# (default: its end).
audio_rms() {
  audio_read "$1" "${2:-44}" "${3:-$(audio_size "$1")}" null stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'
}

# The capture $1 from byte $2 to byte $3 in windows of $4 seconds, one line each: the RMS of
# both channels and the right channel's RMS over the left's (1 in the centre; the game
# plays every effect at pan 150 of 255, which gives 150 / 105).
audio_windows() {
  audio_read "$1" "$2" "$3" dat rate 8k 2>/dev/null |
    awk -v n="$(awk -v s="$4" 'BEGIN { printf "%d", s * 8000 }')" '
      /^;/ { next }
      {
        l += $2 * $2; r += $3 * $3
        if (++count == n) {
          printf "%.6f %.3f\n", sqrt((l + r) / (2 * n)), (l > 0) ? sqrt(r / l) : 0
          l = r = count = 0
        }
      }'
}

# True when the number $1 is above $2.
audio_louder_than() {
  awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'
}
