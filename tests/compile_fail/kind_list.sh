#!/bin/bash
# The kind list's checks, seen from the compiler: the real sources compile; with a kind
# taken out of enemies/kinds.h, the stage tables and the art test refuse to; with a kind's
# update method misspelt, the roster refuses to. Each broken copy of a header is put before
# src/ on the include path.
# Usage: kind_list.sh CXX SOURCE_ROOT
set -u
CXX=$1
ROOT=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FLAGS=(-std=c++20 -fsyntax-only $(pkg-config --cflags allegro) -I "$ROOT/src" -I "$ROOT/tests")
failed=0

# compiles NAME OVERLAY FILE: FILE must compile with the headers of OVERLAY first.
compiles() {
  if ! "$CXX" -I "$2" "${FLAGS[@]}" "$ROOT/$3" 2>"$WORK/$1.log"; then
    echo "FAIL $1: $3 does not compile"; head -20 "$WORK/$1.log"; failed=1
  else
    echo "ok   $1"
  fi
}
# refuses NAME OVERLAY FILE MESSAGE: FILE must not compile, and say MESSAGE.
refuses() {
  if "$CXX" -I "$2" "${FLAGS[@]}" "$ROOT/$3" 2>"$WORK/$1.log"; then
    echo "FAIL $1: $3 compiles"; failed=1
  elif ! grep -q "$4" "$WORK/$1.log"; then
    echo "FAIL $1: $3 is refused, but not with \"$4\""; head -20 "$WORK/$1.log"; failed=1
  else
    echo "ok   $1: refused with \"$4\""
  fi
}
# overlay NAME HEADER SED: a folder holding HEADER (relative to src/) changed by SED.
overlay() {
  mkdir -p "$WORK/$1/$(dirname "$2")"
  sed "$3" "$ROOT/src/$2" >"$WORK/$1/$2"
  if cmp -s "$ROOT/src/$2" "$WORK/$1/$2"; then echo "FAIL $1: the change to $2 found nothing to change"; failed=1; fi
  echo "$WORK/$1"
}

mkdir -p "$WORK/none"
compiles sources "$WORK/none" src/core/game/stage_plans.cpp
compiles roster "$WORK/none" src/enemies/roster.cpp
compiles art "$WORK/none" tests/art_enemies.cpp

unlisted=$(overlay unlisted enemies/kinds.h 's/, big_crab, pork>/, pork>/')
refuses stage_row "$unlisted" src/core/game/stage_plans.cpp "a stage row names a kind that is not in the kind list"
refuses art_entry "$unlisted" tests/art_enemies.cpp "an art catalogue entry is of no kind in the kind list"

misspelt=$(overlay misspelt enemies/pork.h 's/void animSprite();/void animSprit();/')
refuses update_method "$misspelt" src/enemies/roster.cpp "an enemy kind lacks its ROW or an update method of its own"

exit $failed
