#!/usr/bin/env bash
# The packages unpacked into a scratch root (dpkg -x), beside this machine's freepats: the
# installed game starts under Xvfb with a HOME of its own, plays the title theme with the
# instruments it finds through the freepats package, keeps config.cfg in ~/.config/vexmire,
# saves F12's picture in ~/.local/share/vexmire/screenshots, leaves by the title's Exit
# with code 0 and writes nothing in its working directory nor its data folder. Without
# freepats it names each missing instrument and plays on.
source "$VEX_E2E_LIB/xgame.sh"
source "$VEX_E2E_LIB/audio.sh"
source "$(dirname "$0")/lib.sh"

[[ -d /usr/share/midi/freepats ]] || xg_fail "freepats is not installed here"
root=$XG_DIR/root
for deb in "$VEX_DEB_GAME" "$VEX_DEB_DATA"; do dpkg-deb -x "$deb" "$root"; done
# The packages' links to the instruments are relative (../../midi/freepats/...): in the
# scratch root they reach this machine's freepats through one link.
ln -s /usr/share/midi "$root/usr/share/midi"

capture=$XG_DIR/sound.wav
audio_capture_to "$capture"
unset XDG_CONFIG_HOME XDG_DATA_HOME
XG_PLAY=$XG_DIR/cwd
mkdir -p "$XG_PLAY"
VEX_GAME=$root/usr/games/vexmire
xg_start_display
xg_start_game
xg_wait_window >/dev/null
intro=$(xg_wait_intro 60)
theme=0
for _ in $(seq 1 30); do
  [[ -f "$capture" ]] && theme=$(audio_rms "$capture")
  audio_louder_than "$theme" 0.005 && break
  sleep 1
done
audio_louder_than "$theme" 0.005 || xg_fail "the theme is not heard: $(cat "$XG_DIR/game.log")"
! grep -q "instrument" "$XG_DIR/game.log" || xg_fail "instruments not found: $(cat "$XG_DIR/game.log")"
[[ -f "$HOME/.config/vexmire/config.cfg" ]] || xg_fail "no config.cfg in $HOME/.config/vexmire"

# To the title, a screenshot, then Down twice to "Exit" and Enter.
xg_key Return
xg_wait_change "$intro" 20 || xg_fail "the intro did not end"
xg_wait_steady title.png 30 >/dev/null
xg_key F12
shot=$HOME/.local/share/vexmire/screenshots/vexmire-0001.png
for _ in $(seq 1 50); do [[ -s "$shot" ]] && break; sleep 0.1; done
[[ -s "$shot" ]] || xg_fail "F12 saved no $shot: $(find "$HOME" -name '*.png')"
for key in Down Down Return; do xg_key "$key" 0.3; sleep 0.2; done
xg_wait_exit 30
[[ "$XG_EXIT" == "0" ]] || xg_fail "the title's Exit did not end the installed game with code 0: $XG_EXIT"
[[ -z "$(ls -A "$XG_PLAY")" ]] || xg_fail "the installed game wrote in its working directory: $(ls -A "$XG_PLAY")"
[[ ! -e "$root/usr/share/games/vexmire/config.cfg" ]] || xg_fail "the installed game wrote in its data folder"

# Without freepats every instrument is named as missing, and the game plays on.
rm "$root/usr/share/midi"
xg_start_game
xg_wait_window >/dev/null
grep -q "vexmire: instrument patch 'data/sound/patches/p[0-9]*.pat' is missing; the songs play without it" \
  "$XG_DIR/game.log" || xg_fail "no message for the missing instruments: $(cat "$XG_DIR/game.log")"
echo "installed: the unpacked game plays with freepats's instruments, keeps its files in the XDG folders, names missing instruments"
