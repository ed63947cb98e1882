#!/usr/bin/env bash
# Usage: run.sh RESULTPAGES
# Runs the host on the X server of DISPLAY with a home of its own and the books that ship, and checks
# that it showed the first result page of a search that has several.
set -euo pipefail

HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
export HOME XDG_RUNTIME_DIR=$HOME LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME VANDREL_DATA_DIR LANGUAGE LC_ALL
((EUID != 0)) || export QTWEBENGINE_DISABLE_SANDBOX=1
export ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=0

shown=$("$1" book)
echo "$shown"
grep -qx "Search Results, page 1 of [2-9]" <<<"$shown"
