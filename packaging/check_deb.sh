#!/bin/bash
# Builds the Debian package, installs it with dpkg, starts the installed
# program as the menu entry does and runs the installed batch tool, then
# removes the package and checks that none of its files is left.
# Needs root (or sudo). A quillfen package installed before is left alone:
# the check is skipped rather than replace someone's install.
# Usage: check_deb.sh BUILD_DIR APP_ID
set -euo pipefail

build=$1 id=$2
as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
fail() { echo "FAIL: $*" >&2; exit 1; }
installed() { dpkg-query -W -f='${Status}' quillfen 2>/dev/null | grep -q 'install ok installed'; }

if installed; then
  echo "package check skipped: a quillfen package is installed already"
  exit 0
fi

rm -f "$build"/quillfen_*.deb
log=$(cd "$build" && cpack -G DEB 2>&1) || fail "cpack: $log"
deb=$(ls "$build"/quillfen_*.deb)
# The dependencies are dpkg-shlibdeps' (Qt among them), not a list of ours.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "dependencies: $depends"

work=$(mktemp -d)
cleanup() {
  installed && as_root dpkg --purge quillfen >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

as_root dpkg -i "$deb" >/dev/null || fail "dpkg -i $deb"
installed || fail "not installed after dpkg -i"
files=$(dpkg -L quillfen)

# The menu entry's command is on the PATH and starts the window with a
# calculation file, as a double-click on the file does.
desktop=/usr/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no menu entry"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
program=$(command -v "${exec_line%% *}") || fail "menu command not found: $exec_line"
printf 'Quillfen\r\nMetric\r\n' >"$work/pipe.Q00"
mkdir -m 700 "$work/runtime"
(cd "$work" && HOME=$work XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen QUIT_AFTER_SHOW=1 \
  timeout 60 "$program" "$work/pipe.Q00" >/dev/null 2>&1) || fail "the installed program did not start and end"

output=$(cd "$work" && HOME=$work quillfen-batch "$work/pipe.Q00" 2>/dev/null)
[[ $output == *'"WaterFlowrateResult_RightEdit":"'[0-9]* ]] ||
  fail "the installed batch tool computed no flow: $output"

as_root dpkg --purge quillfen >/dev/null || fail "dpkg --purge"
! installed || fail "still installed after removal"
while IFS= read -r path; do
  [ -f "$path" ] || [ -L "$path" ] || continue
  fail "left after removal: $path"
done <<<"$files"
echo "package $(basename "$deb") installed, started and removed cleanly"
