#!/usr/bin/env bash
# `cmake --install` into a temporary prefix, then the checks of tree_checks.sh on what landed there.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR APP_ID MIME_TYPE VERSION
set -uo pipefail
BUILD_DIR=$1 SOURCE_DIR=$2 APP_ID=$3 MIME_TYPE=$4 VERSION=$5
BUILT_PROGRAM="$BUILD_DIR/quivela"
source "$(dirname "${BASH_SOURCE[0]}")/tree_checks.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! log=$(cmake --install "$BUILD_DIR" --prefix "$prefix" 2>&1); then
  echo "FAILED: cmake --install: $log" >&2
  exit 1
fi
check_tree "$prefix"
[ "$failures" -eq 0 ]
