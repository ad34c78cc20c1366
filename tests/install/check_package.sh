#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder, lists it, checks its control fields, and
# runs the checks of tree_checks.sh on its unpacked files.
# Usage: check_package.sh BUILD_DIR SOURCE_DIR APP_ID MIME_TYPE VERSION
source "$(dirname "${BASH_SOURCE[0]}")/tree_checks.sh"

if ! log=$(cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$work" 2>&1); then
  echo "FAILED: cpack: $log" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb="$work/quivela_${VERSION}_${arch}.deb"
if [ ! -f "$deb" ]; then
  echo "FAILED: no $(basename "$deb"); cpack made: $(ls "$work")" >&2
  exit 1
fi

dpkg-deb --contents "$deb"
bad_owner=$(dpkg-deb --contents "$deb" | awk '$2 != "root/root"')
[ -z "$bad_owner" ] || fail "entries not owned by root: $bad_owner"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quivela ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$VERSION" ] || fail "Version is '$(field Version)', not $VERSION"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
# Library dependencies as dpkg-shlibdeps computes them, with versions, and the window-system plugins.
depends=$(field Depends)
for needed in 'libqt6widgets6 (>=' 'libqt6gui6 (>=' 'libqt6printsupport6 (>=' 'libqt6core6 (>=' 'libc6 (>=' \
              'libstdc++6 (>=' qt6-qpa-plugins; do
  grep -qF "$needed" <<< "$depends" || fail "Depends lacks '$needed': $depends"
done

# No maintainer scripts: the caches follow the packaged files through Debian's triggers.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "control members are '$control', not control and md5sums"

# Debian's own checks: no error, no warning. (What it only notes: the guide pages beside the program, where
# it opens them, and words of the interface's texts it takes for misspellings.)
lintian_out=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $lintian_out"

dpkg-deb --extract "$deb" "$work/root"
[ "$(ls "$work/root")" = usr ] || fail "files outside /usr: $(ls "$work/root")"
check_tree "$work/root/usr"
[ "$failures" -eq 0 ]
