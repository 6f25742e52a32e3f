#!/usr/bin/env bash
# Versions that rise: the packages carry the version scripts/package gives this tree, which
# is later than the released one and than the last commit's parent, and rises again with a
# new commit and with a change not yet committed (in a scratch clone). dpkg itself then
# upgrades older builds to this one.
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

# Older builds installed, then this one over them, by dpkg (a database and root of its own;
# the libraries and freepats are this machine's, not in that database): the split pair of an
# earlier build, and the one package of 0.46 that held the data itself (vexmire-data takes
# those files over).
older() {  # version out deb...: the packages' contents as one package of that version
  local version=$1 out=$2 deb
  shift 2
  rm -rf "$tmp/unpacked"
  for deb; do dpkg-deb -x "$deb" "$tmp/unpacked"; done
  dpkg-deb -e "$1" "$tmp/unpacked/DEBIAN"
  sed -i "s/^Version: .*/Version: $version/; s/(= $built)/(= $version)/" "$tmp/unpacked/DEBIAN/control"
  (( $# == 1 )) || sed -i 's/^Depends: vexmire-data ([^)]*), /Depends: /; /^Replaces:/d' "$tmp/unpacked/DEBIAN/control"
  dpkg-deb -b --root-owner-group "$tmp/unpacked" "$out" >/dev/null
}
upgrade() {  # what, then the older packages
  local what=$1 admin=$tmp/dpkg-$1 log=$tmp/dpkg-$1.log name now
  shift
  mkdir -p "$admin/info" "$admin/updates" "$tmp/root-$what"
  touch "$admin/status" "$admin/available"
  for step in "$*" "$VEX_DEB_DATA $VEX_DEB_GAME"; do
    # shellcheck disable=SC2086
    PATH=/usr/sbin:/sbin:$PATH dpkg --admindir="$admin" --instdir="$tmp/root-$what" --force-not-root \
      --force-depends --force-script-chrootless --log=/dev/null -i $step >>"$log" 2>&1 ||
      pkg_fail "$what: dpkg -i $step: $(cat "$log")"
  done
  for name in vexmire vexmire-data; do
    now=$(dpkg-query --admindir="$admin" -W -f='${Version}' "$name")
    [[ "$now" == "$built" ]] || pkg_fail "$what: $name is at $now after the upgrade, not $built"
  done
  grep -q "Unpacking vexmire ($built) over ($released)" "$log" || pkg_fail "$what: no upgrade: $(cat "$log")"
  [[ -x "$tmp/root-$what/usr/games/vexmire" && -s "$tmp/root-$what/usr/share/games/vexmire/allegro.cfg" ]] ||
    pkg_fail "$what: the upgrade left no game or no data"
}
older "$released" "$tmp/old-game.deb" "$VEX_DEB_GAME"
older "$released" "$tmp/old-data.deb" "$VEX_DEB_DATA"
older "$released" "$tmp/old-single.deb" "$VEX_DEB_GAME" "$VEX_DEB_DATA"
upgrade split "$tmp/old-data.deb" "$tmp/old-game.deb"
upgrade single "$tmp/old-single.deb"
echo "upgrade: $released < $built; a later commit and a change not yet committed rise; dpkg upgrades $released to $built"
