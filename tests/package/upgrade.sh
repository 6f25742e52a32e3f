#!/usr/bin/env bash
# Versions that rise: the packages carry the version scripts/package gives this tree, which
# is later than the released one and than the last commit's parent, and rises again with a
# new commit and with a change not yet committed (in a scratch clone). dpkg itself then
# upgrades an older build to this one, in an install root of its own.
source "$(dirname "$0")/lib.sh"
tmp=$(mktemp -d /tmp/vexmire-upgrade-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
package=$VEX_SOURCE_ROOT/scripts/package
built=$(dpkg-deb -f "$VEX_DEB_GAME" Version)
[[ "$built" == "$(dpkg-deb -f "$VEX_DEB_DATA" Version)" ]] || pkg_fail "the two packages differ in version"
[[ "$built" == "$("$package" --version)" ]] || pkg_fail "the packages are $built, the tree $("$package" --version)"
released=$(dpkg-parsechangelog -l "$VEX_SOURCE_ROOT/debian/changelog" -S Version)

rises() {  # older newer what
  dpkg --compare-versions "$1" lt "$2" || pkg_fail "$3: $2 is not later than $1"
}
rises "$released" "$built" "a build after the release"

if git -C "$VEX_SOURCE_ROOT" rev-parse --verify -q HEAD >/dev/null; then
  clone=$tmp/clone
  git clone -q --shared --no-checkout "$VEX_SOURCE_ROOT" "$clone"
  head=$(git -C "$VEX_SOURCE_ROOT" rev-parse HEAD)
  git -C "$clone" checkout -q --detach "$head"
  at_head=$("$package" --version "$clone")
  if git -C "$clone" rev-parse --verify -q HEAD~1 >/dev/null; then
    git -C "$clone" checkout -q --detach HEAD~1
    rises "$("$package" --version "$clone")" "$at_head" "the last commit after its parent"
    git -C "$clone" checkout -q --detach "$head"
  fi
  # A commit made in the same second as the last one still rises.
  same_second=$(git -C "$clone" log -1 --format=%cI)
  GIT_COMMITTER_DATE=$same_second GIT_AUTHOR_DATE=$same_second \
    git -C "$clone" -c user.name=test -c user.email=test@example.org commit -q --allow-empty -m "next"
  next=$("$package" --version "$clone")
  rises "$at_head" "$next" "a new commit"
  echo "changed" >>"$clone/README.md"
  touch -d "@$(( $(git -C "$clone" log -1 --format=%ct) + 60 ))" "$clone/README.md"
  rises "$next" "$("$package" --version "$clone")" "a change not yet committed"
fi

# An older build installed, then this one over it: dpkg upgrades (its own database and root;
# the libraries and freepats are this machine's, not in that database).
older() {  # deb version out: the package with only its version changed
  dpkg-deb -R "$1" "$tmp/unpacked"
  sed -i "s/^Version: .*/Version: $2/; s/(= $built)/(= $2)/" "$tmp/unpacked/DEBIAN/control"
  dpkg-deb -b --root-owner-group "$tmp/unpacked" "$3" >/dev/null
  rm -rf "$tmp/unpacked"
}
older "$VEX_DEB_GAME" "$released" "$tmp/old-game.deb"
older "$VEX_DEB_DATA" "$released" "$tmp/old-data.deb"
admin=$tmp/dpkg
mkdir -p "$admin/info" "$admin/updates" "$tmp/root"
touch "$admin/status" "$admin/available"
install() {
  PATH=/usr/sbin:/sbin:$PATH dpkg --admindir="$admin" --instdir="$tmp/root" --force-not-root --force-depends \
    --force-script-chrootless --log=/dev/null -i "$@" >>"$tmp/dpkg.log" 2>&1 || pkg_fail "dpkg -i $*: $(cat "$tmp/dpkg.log")"
}
install "$tmp/old-data.deb" "$tmp/old-game.deb"
install "$VEX_DEB_DATA" "$VEX_DEB_GAME"
for name in vexmire vexmire-data; do
  now=$(dpkg-query --admindir="$admin" -W -f='${Version}' "$name")
  [[ "$now" == "$built" ]] || pkg_fail "$name is at $now after the upgrade, not $built"
done
grep -q "Unpacking vexmire ($built) over ($released)" "$tmp/dpkg.log" || pkg_fail "no upgrade: $(cat "$tmp/dpkg.log")"
[[ -x "$tmp/root/usr/games/vexmire" ]] || pkg_fail "the upgrade left no game"
echo "upgrade: $released < $built; a later commit and a change not yet committed rise; dpkg upgrades $released to $built"
