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

# What the host and the engine say shows only when the check fails.
if ! shown=$("$1" book 2>"$HOME/errors") ||
    ! grep -qx "Search Results, page 1 of [2-9]" <<<"$shown"; then
    cat "$HOME/errors" >&2
    echo "The host showed: $shown" >&2
    exit 1
fi
echo "$shown"
