#!/usr/bin/env bash
# desktop-install.sh BUILD_DIR APP_ID VERSION
# Installs the build into a fresh DESTDIR, then checks that each file a
# desktop needs is in place and that the validators accept what was
# installed (not the sources: the metadata is made at configure time).
set -euo pipefail
build="$1" id="$2" version="$3"
dest="$(mktemp -d)"
trap 'rm -rf "$dest"' EXIT
prefix=/usr

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" >"$dest.log" 2>&1 || {
  cat "$dest.log" >&2
  fail "cmake --install failed"
}
rm -f "$dest.log"
root="$dest$prefix"

desktop="$root/share/applications/$id.desktop"
metainfo="$root/share/metainfo/$id.metainfo.xml"
icon="$root/share/icons/hicolor/scalable/apps/$id.svg"
for f in "$desktop" "$metainfo" "$icon" "$root/bin/copybook"; do
  [ -f "$f" ] || fail "not installed: ${f#"$dest"}"
done
[ -x "$root/bin/copybook" ] || fail "bin/copybook is not executable"
[ -n "$(find "$root" -name libcopybook_ui.so)" ] || fail "the screens library is not installed"

desktop-file-validate "$desktop" || fail "desktop-file-validate refused $id.desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $id.metainfo.xml"

# The pieces name each other: the launcher starts the installed binary
# with the installed icon; the metadata launches this launcher.
grep -qx "Exec=copybook" "$desktop" || fail "the launcher does not run copybook"
grep -qx "Icon=$id" "$desktop" || fail "the launcher's icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
grep -q "<svg" "$icon" || fail "the icon is not an SVG"

# The installed executable finds its libraries where it was installed.
out="$("$root/bin/copybook" --version)" || fail "the installed copybook does not run"
[ "$out" = "copybook $version" ] || fail "the installed copybook says '$out'"
# Both the build tree's and the installed app look for their libraries only
# where they were put: an empty decoy of each in the folder the app is
# started from would stop the loader ("file too short") if it were read.
decoy="$dest/decoy"
mkdir -p "$decoy"
for lib in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 libcopybook_core.so libcopybook_ui.so; do
  : >"$decoy/$lib"
done
for app in "$build/src/app/copybook" "$root/bin/copybook"; do
  (cd "$decoy" && "$app" --version >/dev/null) || fail "$app read a library from the folder it was started in"
  (cd "$decoy" && QT_QPA_PLATFORM=offscreen COPYBOOK_QUIT_AFTER_FIRST_FRAME=1 "$app" --home "$dest/home" 2>/dev/null) ||
    fail "$app did not start from a folder holding decoy libraries"
done
echo "desktop install: 1 passed, 0 failed"
