#!/usr/bin/env bash
# The Debian package, made from the built tree as scripts/package makes it: lintian finds no
# error in it, it holds the program, the launcher, the metadata, the manual page and the icon at
# every size, its dependencies were computed, and the program unpacked from it starts under Xvfb
# with the profile selection window, matched to its launcher and showing its icon, and keeps its
# files in the XDG data folder of the user's home, not beside itself.
# Usage: package_test.sh BUILD_DIR APP_ID  (run inside xvfb-run)
set -euo pipefail
build=$1
app_id=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "package: $*" >&2; exit 1; }
for tool in cpack lintian dpkg-deb dpkg-shlibdeps file xdotool; do
  command -v "$tool" > /dev/null || fail "$tool is missing (scripts/setup installs it)"
done

cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/kor-vu_*.deb)

lintian "$deb" > "$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
! grep -q '^E:' "$work/lintian.log" || fail "lintian reports errors"
grep -q '^kor-vu' <(dpkg-deb -f "$deb" Package) || fail "not the kor-vu package"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6 (>=' || fail "no computed dependency on Qt"

root=$work/root
dpkg-deb -x "$deb" "$root"
for path in usr/games/korvu "usr/share/applications/$app_id.desktop" \
            "usr/share/metainfo/$app_id.metainfo.xml" usr/share/man/man6/korvu.6.gz \
            usr/share/doc/kor-vu/copyright usr/share/doc/kor-vu/changelog.gz; do
  [ -s "$root/$path" ] || fail "no $path in the package"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "icon ${size}x$size: $(file "$icon")"
done
[ "$("$root/usr/games/korvu" --version)" = "Kor-Vu $(dpkg-deb -f "$deb" Version)" ] ||
  fail "--version does not give the package's version"

# The unpacked program, with a home of its own and XDG_DATA_HOME unset.
home=$work/home
mkdir -p "$home"
env -u XDG_DATA_HOME -u QT_QPA_PLATFORM HOME="$home" "$root/usr/games/korvu" &
korvu_pid=$!
window() {
  for _ in $(seq 1 150); do
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    kill -0 "$korvu_pid" 2> /dev/null || fail "the program ended before \"$1\" showed"
    sleep 0.1
  done
  fail "no window \"$1\""
}
select=$(window "Kor-Vu Profile Select")
props=$("$here/window_props.py" "$select")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$app_id.desktop")
grep -q "^class $wm_class " <<< "$props" || fail "WM_CLASS is not the launcher's: $props"
for size in 16 32 48; do
  grep -qx "icon ${size}x$size" <<< "$props" || fail "no ${size}x$size window icon: $props"
done
# New Profile, a name, Return: Create! writes the profile's file at once.
xdotool mousemove --window "$select" 380 292 click 1
newprof=$(window "New Profile")
xdotool windowfocus --sync "$newprof"
xdotool type "Packaged"
xdotool key Return
data=$home/.local/share/kor-vu
for _ in $(seq 1 200); do [ -f "$data/Profiles/Packaged.dat" ] && break; sleep 0.1; done
[ -f "$data/Profiles/Packaged.dat" ] || fail "no profile file in $data: $(find "$home" | head)"
kill -TERM "$korvu_pid"
wait "$korvu_pid" || fail "the program did not end cleanly on SIGTERM"
if [ -n "$(find "$root" -newer "$deb" \( -name '*.dat' -o -name Profiles -o -name BestFiles \))" ]; then
  fail "files written beside the installed program"
fi
echo "package: $(basename "$deb") built, lintian without errors, the unpacked program ran and kept its files in $data"
