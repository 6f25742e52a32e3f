#!/usr/bin/env bash
# What the two packages hold and say: the program (any architecture) apart from its data
# (architecture all), both xz-compressed; the data depends on freepats and holds links to its
# instruments, not copies; the program is built with Debian's hardening flags; the menu
# entry and the AppStream metainfo pass their validators.
source "$(dirname "$0")/lib.sh"
root=$(mktemp -d /tmp/vexmire-contents-XXXXXX)
trap 'rm -rf "$root"' EXIT
for deb in "$VEX_DEB_GAME" "$VEX_DEB_DATA"; do
  [[ "$(ar t "$deb")" == $'debian-binary\ncontrol.tar.xz\ndata.tar.xz' ]] || pkg_fail "$deb is not xz-compressed: $(ar t "$deb")"
  dpkg-deb -x "$deb" "$root"
done

field() { dpkg-deb -f "$1" "$2"; }
version=$(field "$VEX_DEB_GAME" Version)
[[ "$(field "$VEX_DEB_GAME" Architecture)" != all ]] || pkg_fail "vexmire is architecture all"
[[ "$(field "$VEX_DEB_DATA" Architecture)" == all ]] || pkg_fail "vexmire-data is not architecture all"
[[ "$(field "$VEX_DEB_GAME" Depends)" == *"vexmire-data (= $version)"* ]] || pkg_fail "vexmire does not depend on its own data"
[[ "$(field "$VEX_DEB_DATA" Depends)" == *freepats* ]] || pkg_fail "vexmire-data does not depend on freepats"
game_size=$(field "$VEX_DEB_GAME" Installed-Size) data_size=$(field "$VEX_DEB_DATA" Installed-Size)
(( game_size * 10 < game_size + data_size )) || pkg_fail "vexmire holds $game_size of $((game_size + data_size)) kB: the data belongs in vexmire-data"

# The instruments: links into freepats's folder, which resolve on this machine.
patches=$root/usr/share/games/vexmire/data/sound/patches
[[ -f "$patches/default.cfg" ]] || pkg_fail "no instrument list"
links=0
for pat in "$patches"/*.pat; do
  [[ -L "$pat" ]] || pkg_fail "$(basename "$pat") is a copy, not a link to freepats"
  target=$(readlink "$pat")
  [[ "$target" == ../../../../../midi/freepats/* ]] || pkg_fail "$(basename "$pat") points at $target"
  [[ -s "/usr/share/midi/freepats/${target#../../../../../midi/freepats/}" ]] || pkg_fail "$target is not in freepats"
  links=$((links + 1))
done
(( links > 0 )) || pkg_fail "no instrument links"

# Debian's build flags: stack protector, fortified calls, RELRO with BIND_NOW, PIE; stripped,
# without the .comment section.
game=$root/usr/games/vexmire
dynamic=$(readelf -W -d "$game") program=$(readelf -W -lh "$game") symbols=$(readelf -W --dyn-syms "$game")
sections=$(readelf -W -S "$game")
grep -q 'BIND_NOW\|FLAGS.*NOW' <<<"$dynamic" || pkg_fail "not linked with -z now"
grep -q GNU_RELRO <<<"$program" || pkg_fail "no RELRO"
grep -q 'DYN (' <<<"$program" || pkg_fail "not a position-independent executable"
grep -q __stack_chk_fail <<<"$symbols" || pkg_fail "no stack protector"
grep -q '__[a-z]*_chk@' <<<"$symbols" || pkg_fail "no fortified functions"
! grep -E '\.comment|\.debug_info|\.symtab' <<<"$sections" || pkg_fail "not stripped"

desktop=$root/usr/share/applications/vexmire.desktop
desktop-file-validate "$desktop" || pkg_fail "the desktop entry is not valid"
grep -qx 'StartupNotify=false' "$desktop" || pkg_fail "no StartupNotify=false"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.example.vexmire.metainfo.xml" ||
  pkg_fail "the AppStream metainfo is not valid"
for file in usr/share/man/man6/vexmire.6.gz usr/share/games/vexmire/allegro.cfg usr/share/icons/hicolor/48x48/apps/vexmire.png \
            usr/share/doc/vexmire/copyright usr/share/doc/vexmire-data/copyright; do
  [[ -s "$root/$file" ]] || pkg_fail "the packages have no $file"
done
echo "contents: program and data apart, xz, links to $links freepats instruments, hardened, desktop entry and metainfo valid"
