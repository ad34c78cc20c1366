# Checks of an installed Quivela tree, shared by the install test and the package test, which source this
# file with their own arguments: BUILD_DIR SOURCE_DIR APP_ID MIME_TYPE VERSION. $work is a temporary folder
# of theirs, removed at the end.
set -uo pipefail
BUILD_DIR=$1 SOURCE_DIR=$2 APP_ID=$3 MIME_TYPE=$4 VERSION=$5
BUILT_PROGRAM="$BUILD_DIR/quivela"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# Every file and link the install must hold, relative to the prefix, and nothing else.
expected_files() {
  local page size
  echo bin/quivela
  echo lib/quivela/quivela
  for page in "$SOURCE_DIR"/resources/guide/*.htm; do echo "lib/quivela/$(basename "$page")"; done
  echo "share/applications/$APP_ID.desktop"
  echo "share/metainfo/$APP_ID.metainfo.xml"
  echo "share/mime/packages/$APP_ID.xml"
  echo "share/icons/hicolor/scalable/apps/$APP_ID.svg"
  for size in 16 22 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"; done
  for page in "$SOURCE_DIR"/samples/*.qvl; do echo "share/quivela/samples/$(basename "$page")"; done
  echo share/doc/quivela/copyright
  echo share/doc/quivela/changelog.gz
  echo share/doc/quivela/json.md
  echo share/man/man1/quivela.1.gz
  echo share/bash-completion/completions/quivela
}

# The width and height of a PNG, from its header.
png_size() {
  local bytes
  bytes=($(od -An -tu1 -j16 -N8 "$1"))
  echo "$(( (bytes[2] << 8) | bytes[3] ))x$(( (bytes[6] << 8) | bytes[7] ))"
}

# check_tree PREFIX: the layout, the menu entry, the type, the icons and the software-centre entry under
# PREFIX, and the program run through its link as a user runs it.
check_tree() {
  local prefix=$1 scratch
  scratch=$(mktemp -d)

  # Layout: exactly the expected files.
  expected_files | sort > "$scratch/expected"
  (cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | sort > "$scratch/found"
  if ! diff -u "$scratch/expected" "$scratch/found" > "$scratch/diff"; then
    fail "the installed files differ from the expected list (- missing, + unexpected):"
    cat "$scratch/diff" >&2
  fi

  # The command is a relative link to the program, whose folder holds the guide pages it opens.
  [ -L "$prefix/bin/quivela" ] || fail "bin/quivela is not a link"
  [ "$(readlink "$prefix/bin/quivela")" = ../lib/quivela/quivela ] ||
    fail "bin/quivela points at '$(readlink "$prefix/bin/quivela")', not ../lib/quivela/quivela"
  [ -x "$prefix/lib/quivela/quivela" ] || fail "lib/quivela/quivela is not executable"
  local page
  for page in "$SOURCE_DIR"/resources/guide/*.htm; do
    cmp -s "$page" "$prefix/lib/quivela/$(basename "$page")" || fail "guide page $(basename "$page") differs from the source"
  done
  for page in "$SOURCE_DIR"/samples/*.qvl; do
    cmp -s "$page" "$prefix/share/quivela/samples/$(basename "$page")" || fail "sample $(basename "$page") differs from the source"
  done

  # The installed program, started through the link from another folder, without a display.
  local out
  if ! out=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quivela" --help 2>&1); then
    fail "bin/quivela --help failed: $out"
  fi
  if out=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quivela" --version 2>&1); then
    [ "$out" = "quivela $VERSION" ] || fail "bin/quivela --version prints '$out', not 'quivela $VERSION'"
  else
    fail "bin/quivela --version failed: $out"
  fi
  local sample="$SOURCE_DIR/samples/accelerated.qvl"
  if out=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quivela" --lang en tables "$sample" 2>&1); then
    [ "$out" = "$("$BUILT_PROGRAM" --lang en tables "$sample" 2>&1)" ] ||
      fail "bin/quivela tables prints otherwise than the built program: $out"
  else
    fail "bin/quivela tables failed: $out"
  fi

  # The menu entry.
  local desktop="$prefix/share/applications/$APP_ID.desktop"
  desktop-file-validate "$desktop" > "$scratch/dfv" 2>&1 || { fail "desktop-file-validate:"; cat "$scratch/dfv" >&2; }
  local key expected_value
  while IFS='|' read -r key expected_value; do
    grep -qxF "$key=$expected_value" "$desktop" || fail "$APP_ID.desktop lacks $key=$expected_value"
  done <<EOF
Exec|quivela %F
Icon|$APP_ID
Categories|Education;Science;Physics;
MimeType|$MIME_TYPE;
Type|Application
EOF

  # The type of motion files: the definition compiles, and a *.qvl name in any case maps to it.
  cp -r "$prefix/share/mime" "$scratch/mime"
  if update-mime-database "$scratch/mime" > "$scratch/umd" 2>&1; then
    grep -qxF "50:$MIME_TYPE:*.qvl" "$scratch/mime/globs2" || fail "globs2 does not map *.qvl to $MIME_TYPE"
    [ -f "$scratch/mime/${MIME_TYPE}.xml" ] || fail "update-mime-database made no entry for $MIME_TYPE"
  else
    fail "update-mime-database:"; cat "$scratch/umd" >&2
  fi

  # The icon: one SVG and the PNG sizes of its folders.
  grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$APP_ID.svg" || fail "the scalable icon is no SVG"
  local png size
  for png in "$prefix"/share/icons/hicolor/*x*/apps/"$APP_ID".png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$size icon is no PNG"
    [ "$(png_size "$png")" = "$size" ] || fail "$size icon is $(png_size "$png")"
  done

  # The software-centre entry.
  local metainfo="$prefix/share/metainfo/$APP_ID.metainfo.xml"
  appstreamcli validate --no-net "$metainfo" > "$scratch/asv" 2>&1 || { fail "appstreamcli validate:"; cat "$scratch/asv" >&2; }
  grep -q "<release version=\"$VERSION\"" "$metainfo" || fail "the metainfo does not release version $VERSION"
  grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $APP_ID.desktop"

  rm -rf "$scratch"
}
