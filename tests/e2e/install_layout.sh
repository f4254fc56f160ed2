#!/usr/bin/env bash
# `cmake --install` into a temporary root lays out a desktop application: the binary and the
# chime's and Wayland's modules where the binary looks for them, a menu
# entry that desktop-file-validate accepts, the icon in the hicolor theme at every usual size
# (each PNG as large as its folder says), AppStream metadata that appstreamcli accepts offline,
# and the licence files.
set -euo pipefail

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$KIBU_BINARY_DIR" --prefix "$root/usr" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
id=app.kibu.Kibu
share="$root/usr/share"
[[ -x $root/usr/bin/kibu ]] || fail "no usr/bin/kibu"
# The modules (the chime's, Wayland's), where the installed program looks for them (a path
# relative to itself, kept in UTF-16 as Qt string literals are).
modules=$(strings -e l -n 6 "$root/usr/bin/kibu" | grep -m1 -E '^\.\./lib[^ ]*/kibu$' || true)
[[ -n $modules ]] || fail "the program names no module folder"
[[ -f $root/usr/bin/$modules/kibu_chime.so ]] || fail "no chime module in usr/bin/$modules"
[[ -f $root/usr/bin/$modules/kibu_wayland.so ]] || fail "no Wayland module in usr/bin/$modules"
desktop="$share/applications/$id.desktop"
[[ -f $desktop ]] || fail "no $id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the menu entry"
grep -qx "Exec=kibu" "$desktop" || fail "the entry does not start the installed kibu"
grep -qx "Icon=$id" "$desktop" || fail "the entry names another icon"

# PNG width and height from the IHDR chunk.
png_size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' "$1"; }
for size in 16 22 24 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [[ -f $icon ]] || fail "no ${size}px icon"
  [[ $(png_size "$icon") == "${size}x${size}" ]] || fail "the ${size}px icon is $(png_size "$icon")"
done

metainfo="$share/metainfo/$id.metainfo.xml"
[[ -f $metainfo ]] || fail "no AppStream metadata"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metadata"
grep -q "<caption>" "$metainfo" || fail "the screenshots have no description"

for doc in copyright DMSans-OFL.txt; do
  [[ -s $share/doc/kibu/$doc ]] || fail "no licence file $doc"
done
man="$share/man/man1/kibu.1.gz"
[[ -s $man ]] || fail "no manual page"
zcat "$man" | grep -q '^\.SH EXIT STATUS' || fail "the manual page has no exit status"
completion="$share/bash-completion/completions/kibu"
[[ -s $completion ]] || fail "no bash completion"
bash -c "have() { :; }; _init_completion() { :; }; source '$completion' && complete -p kibu" >/dev/null ||
  fail "the bash completion does not load"
echo "PASS: binary, chime module, menu entry, ${id} icons 16-256 px, AppStream metadata, licences, manual page and bash completion installed"
