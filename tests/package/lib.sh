# Shared by the package tests: the packages of the first build (tests/package/build.sh).
set -euo pipefail
VEX_DEB_GAME=$(ls "$VEX_PACKAGE_DIR"/first/vexmire_*.deb)
VEX_DEB_DATA=$(ls "$VEX_PACKAGE_DIR"/first/vexmire-data_*_all.deb)
pkg_fail() {
  echo "FAIL: $*"
  exit 1
}
