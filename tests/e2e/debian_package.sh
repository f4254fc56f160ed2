#!/usr/bin/env bash
# The Debian package: cpack writes kibu_<version>_amd64.deb with its dependencies read from the
# binary and the modules (dpkg-shlibdeps), and lintian finds no error in it.
set -euo pipefail

for tool in cpack dpkg-shlibdeps dpkg-deb lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$KIBU_BINARY_DIR" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; fail "cpack failed"; }
deb=$(ls "$out"/kibu_*.deb)
echo "built $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] || fail "the dependencies were not read from the binary"
# Qt Multimedia is named by the chime's module alone.
[[ $depends == *libqt6multimedia6* ]] || fail "the chime module's dependencies are missing"
# And Qt's Wayland client library by the Wayland module alone.
[[ $depends == *libqt6waylandclient6* ]] || fail "the Wayland module's dependencies are missing"
dpkg-deb -c "$deb" >"$out/contents.txt"
grep -qE '\./usr/lib/(.*/)?kibu/kibu_chime\.so$' "$out/contents.txt" || fail "no chime module in the package"
grep -qE '\./usr/lib/(.*/)?kibu/kibu_wayland\.so$' "$out/contents.txt" || fail "no Wayland module in the package"
grep -q './usr/share/applications/app.kibu.Kibu.desktop' "$out/contents.txt" || fail "no menu entry in the package"

lintian --no-tag-display-limit "$deb" >"$out/lintian.txt" 2>&1 || true
cat "$out/lintian.txt"
if grep -q 'binary-without-manpage' "$out/lintian.txt"; then
  fail "the program has no manual page in the package"
fi
if grep -q '^E: ' "$out/lintian.txt"; then
  fail "lintian reports errors"
fi
echo "PASS: $(basename "$deb") with shlibdeps dependencies, no lintian errors"
