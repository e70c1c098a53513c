#!/usr/bin/env bash
# Installs the build as a packager stages it (DESTDIR, prefix /usr), makes the installed data
# folder read-only, and plays the installed game headless through the installed playscript with
# an empty home and no registry file: it must find its installation by itself, save into the
# player's folder and load the save again, writing nothing into the installation. The desktop
# entry and the metainfo are checked by their validators where those are installed.
#   install_test.sh BUILD_DIR SCRIPT
set -euo pipefail
build=$1
script=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/velkora-install-XXXXXX")
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "install test: $*" >&2
  exit 1
}

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >"$work/install.log" ||
  fail "cmake --install failed: $(cat "$work/install.log")"
root="$work/stage/usr"
app_id=net.quellbrook.velkora
for f in bin/velkora libexec/velkora/playscript libexec/velkora/datakit; do
  [ -x "$root/$f" ] || fail "$f is not installed"
done
for f in share/velkora/Velkora.exe share/velkora/MAP/CAMP09.VKT \
         share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/16x16/apps/velkora.png share/icons/hicolor/256x256/apps/velkora.png; do
  [ -f "$root/$f" ] || fail "$f is not installed"
done
# Every icon of the theme is a PNG of its folder's size (the width and height of its header),
# with an alpha channel (8-bit RGBA).
for n in 16 22 24 32 48 64 128 256; do
  icon="$root/share/icons/hicolor/${n}x${n}/apps/velkora.png"
  size="0 0 $((n >> 8)) $((n & 255))"
  [ "$(od -An -tu1 -j16 -N10 "$icon" | xargs)" = "$size $size 8 6" ] || fail "icon ${n}x${n}"
done
grep -qx "Exec=/usr/bin/velkora" "$root/share/applications/$app_id.desktop" ||
  fail "the desktop entry does not start /usr/bin/velkora"

install_files=$(cd "$root/share/velkora" && find . -type f | sort | xargs md5sum)
chmod -R a-w "$root/share/velkora"
home="$work/home"
mkdir -p "$home" "$work/cwd" "$work/shots"
cp "$script" "$work/script.play"
chmod 755 "$work"
run=(env -i PATH=/usr/bin:/bin HOME="$home")
for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [ -n "${!v:-}" ] && run+=("$v=${!v}")
done
# The superuser writes through any mode bits: the game runs as an ordinary user here, as a
# player of a shared installation does.
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody "$home" "$work/cwd" "$work/shots"
  run=(setpriv --reuid=nobody --regid=nogroup --clear-groups "${run[@]}")
fi
(cd "$work/cwd" && "${run[@]}" "$root/libexec/velkora/playscript" --shots "$work/shots" \
  "$work/script.play") || fail "the installed game did not play the script"

[ -f "$home/.local/share/velkora/NEXT/GAME01.VKM" ] ||
  fail "the save is not in the player's folder: $(cd "$home" && find . | head -20)"
[ "$(cd "$root/share/velkora" && find . -type f | sort | xargs md5sum)" = "$install_files" ] ||
  fail "the game wrote into the installation folder"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/$app_id.desktop" || fail "desktop entry"
else
  echo "install test: desktop-file-validate is not installed; the desktop entry is not checked"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "metainfo: $(appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml")"
else
  echo "install test: appstreamcli is not installed; the metainfo is not checked"
fi
echo "install test: passed"
