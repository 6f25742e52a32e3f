#!/usr/bin/env bash
# Two builds of the same tree, in different folders, give byte-identical packages
# (SOURCE_DATE_EPOCH from the changelog, Debian's file-prefix maps); a difference names
# the files inside that differ.
source "$(dirname "$0")/lib.sh"
status=0
for deb in "$VEX_DEB_GAME" "$VEX_DEB_DATA"; do
  other=$VEX_PACKAGE_DIR/second/$(basename "$deb")
  [[ -f "$other" ]] || pkg_fail "the second build made no $(basename "$deb")"
  cmp -s "$deb" "$other" && continue
  status=1
  echo "$(basename "$deb") differs between the two builds:"
  diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$other") | head -20
  for part in first second; do
    mkdir -p "$VEX_PACKAGE_DIR/diff/$part"
    dpkg-deb -x "$VEX_PACKAGE_DIR/$part/$(basename "$deb")" "$VEX_PACKAGE_DIR/diff/$part"
  done
  diff -rq "$VEX_PACKAGE_DIR/diff/first" "$VEX_PACKAGE_DIR/diff/second" | head -20
done
(( status == 0 )) || pkg_fail "the builds are not reproducible"
echo "identical: two builds give the same $(basename "$VEX_DEB_GAME") and $(basename "$VEX_DEB_DATA")"
