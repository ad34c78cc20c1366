#!/usr/bin/env bash
# `cmake --install` into a temporary prefix, then the checks of tree_checks.sh on what landed there.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR APP_ID MIME_TYPE VERSION
source "$(dirname "${BASH_SOURCE[0]}")/tree_checks.sh"

if ! log=$(cmake --install "$BUILD_DIR" --prefix "$work/prefix" 2>&1); then
  echo "FAILED: cmake --install: $log" >&2
  exit 1
fi
check_tree "$work/prefix"
[ "$failures" -eq 0 ]
