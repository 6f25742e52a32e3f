#!/usr/bin/env bash
# Both packages pass lintian with every tag shown (-EvIL +pedantic): no error, warning or
# information tag (the hardening, the big arch-dependent /usr/share and the .comment section
# among them); pedantic tags are shown without failing. A tag meant to stay goes in an
# override file in debian/ with the reason.
source "$(dirname "$0")/lib.sh"
log=$VEX_PACKAGE_DIR/lintian.log
lintian --fail-on none -EvIL +pedantic "$VEX_DEB_GAME" "$VEX_DEB_DATA" >"$log" 2>&1 ||
  pkg_fail "lintian did not run: $(cat "$log")"
tags=$(grep -E '^[EWIXP]: ' "$log" || true)
[[ -n "$tags" ]] && echo "$tags"
if grep -qE '^[EWI]: ' "$log"; then
  pkg_fail "lintian tags on the packages (the whole log is $log)"
fi
echo "lintian: no error, warning or information tag on $(basename "$VEX_DEB_GAME") and $(basename "$VEX_DEB_DATA")"
