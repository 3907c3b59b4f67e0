#!/usr/bin/env bash
# Builds the Debian package from this build tree into a folder of its own and
# checks it as Debian's tools see it: its contents and Depends, the desktop
# entry, the AppStream metadata, lintian, and the programs run from the
# package unpacked into a throwaway root (never the machine's /usr).
# Usage: package_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

echo "== cpack"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb="$work/out/tavrenchi-chess_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || { cat "$work/cpack.log" >&2; ls "$work/out" >&2; echo "FAIL: no $deb" >&2; exit 1; }

echo "== contents (dpkg-deb -c)"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
expected=(/usr/games/tavrenchi /usr/games/tavrenchi-engine /usr/games/tavrenchi-tool
  "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml"
  /usr/share/man/man6/tavrenchi.6.gz /usr/share/man/man6/tavrenchi-engine.6.gz
  /usr/share/man/man6/tavrenchi-tool.6.gz
  /usr/share/doc/tavrenchi-chess/copyright /usr/share/doc/tavrenchi-chess/changelog.gz
  /usr/share/tavrenchi-chess/opening-book.bin)
for side in 16 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${side}x$side/apps/$id.png")
done
for path in "${expected[@]}"; do
  grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done

echo "== control (dpkg-deb -I)"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in 'libqt6core6' 'libqt6gui6' 'libqt6widgets6' 'libqt6multimedia6' 'libjpeg'; do
  grep -q "\b$library" <<<"$depends" || fail "Depends names no $library package"
done
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "Version is not $version"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "Section is not games"
grep -q '\bgnuchess-book\b' <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends names no gnuchess-book"

root="$work/root"
dpkg -x "$deb" "$root"

echo "== desktop-file-validate"
report=$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1) ||
  fail "desktop-file-validate failed"
[[ -z $report ]] || fail "desktop-file-validate: $report"

echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli validate reports errors or warnings"
# The whole tree: the metadata's launchable and icons are found where it says.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree reports errors or warnings"

echo "== lintian"
# Run as root, lintian says so on standard error; its findings go to standard output.
lintian --display-info "$deb" >"$work/lintian" 2>/dev/null || true
cat "$work/lintian"
if grep -E '^[EW]: ' "$work/lintian" >/dev/null; then fail "lintian reports errors or warnings"; fi

echo "== the unpacked programs"
games="$root/usr/games"
reply=$(printf 'uci\nquit\n' | timeout 60 "$games/tavrenchi-engine")
grep -qx "uciok" <<<"$reply" || fail "tavrenchi-engine gave no uciok: $reply"
grep -qx "id name Tavrenchi Chess $version" <<<"$reply" || fail "tavrenchi-engine names no version $version"
# The engine's book: the system's when installed, else the package's own,
# found from the engine's folder; a move from it is played without a search.
system_book=/usr/share/games/gnuchess/book.bin own_book="$root/usr/share/tavrenchi-chess/opening-book.bin"
[[ -f $system_book ]] && book=$system_book || book=$own_book
grep -qxF "option name BookFile type string default $book" <<<"$reply" || fail "tavrenchi-engine's book is not $book"
reply=$(printf 'setoption name BookFile value %s\nsetoption name OwnBook value true\nposition startpos\ngo depth 3\nquit\n' \
  "$own_book" | timeout 60 "$games/tavrenchi-engine")
grep -q "^bestmove " <<<"$reply" && ! grep -q "^info depth" <<<"$reply" ||
  fail "tavrenchi-engine played no move from the package's book: $reply"
# Without any display: --version answers before Qt starts.
reply=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$games/tavrenchi" --version) ||
  fail "tavrenchi --version failed"
[[ $reply == "tavrenchi (Tavrenchi Chess) $version" ]] || fail "tavrenchi --version said: $reply"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "package $deb passes"
