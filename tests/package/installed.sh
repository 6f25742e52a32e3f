#!/usr/bin/env bash
# The Debian package: built from this build, it passes lintian without errors and its
# desktop entry validates; unpacked into a scratch root, the installed binary started under
# Xvfb with a scratch HOME shows the intro and plays its theme with the packaged
# instruments, keeps its config.cfg in HOME/.config/vexmire and writes nothing in its
# working directory nor in its data folder.
source "$VEX_E2E_LIB/xgame.sh"
source "$VEX_E2E_LIB/audio.sh"

cpack -G DEB --config "$VEX_CPACK_CONFIG" -B "$XG_DIR/out" >"$XG_DIR/cpack.log" 2>&1 ||
  xg_fail "the package was not built: $(cat "$XG_DIR/cpack.log")"
deb=$(ls "$XG_DIR"/out/vexmire_*_*.deb)
lintian --fail-on error "$deb" >"$XG_DIR/lintian.log" 2>&1 || xg_fail "lintian: $(cat "$XG_DIR/lintian.log")"

root=$XG_DIR/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/vexmire.desktop" || xg_fail "the desktop entry is not valid"
for file in usr/games/vexmire usr/share/man/man6/vexmire.6.gz usr/share/games/vexmire/allegro.cfg \
            usr/share/icons/hicolor/48x48/apps/vexmire.png; do
  [[ -s "$root/$file" ]] || xg_fail "the package has no $file"
done

# A HOME of its own, whose sound goes into a file.
capture=$XG_DIR/sound.wav
audio_capture_to "$capture"
unset XDG_CONFIG_HOME
XG_PLAY=$XG_DIR/cwd
mkdir -p "$XG_PLAY"
VEX_GAME=$root/usr/games/vexmire
xg_start_display
xg_start_game
xg_wait_window >/dev/null
xg_wait_intro 60 >/dev/null
theme=0
for _ in $(seq 1 30); do
  [[ -f "$capture" ]] && theme=$(audio_rms "$capture")
  audio_louder_than "$theme" 0.005 && break
  sleep 1
done
audio_louder_than "$theme" 0.005 || xg_fail "the theme is not heard: $(cat "$XG_DIR/game.log")"
[[ -f "$HOME/.config/vexmire/config.cfg" ]] || xg_fail "no config.cfg in $HOME/.config/vexmire"
xg_hold_until_exit Escape 30
[[ "$XG_EXIT" == "0" ]] || xg_fail "the installed game did not end with code 0 after Escape: $XG_EXIT"
[[ -z "$(ls -A "$XG_PLAY")" ]] || xg_fail "the installed game wrote in its working directory: $(ls -A "$XG_PLAY")"
[[ ! -e "$root/usr/share/games/vexmire/config.cfg" ]] || xg_fail "the installed game wrote in its data folder"
echo "package: $(basename "$deb") builds, passes lintian, runs from its unpacked tree"
