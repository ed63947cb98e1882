#!/usr/bin/env bash
# Usage: drive.sh LUMENDEX [HELP_FOLDER]
# Works the built viewer with real keys, on the X server of DISPLAY and the books that ship, which
# lie in HELP_FOLDER (by default the one installed beside the viewer).
set -euo pipefail
lumendex=$1
books=${2:-$(dirname "$lumendex")/../share/vandrel/Help}

HOME=$(mktemp -d)
viewer=
# What the viewer says goes to $HOME/errors, a run at a time, and shows only when a check fails: the
# faults that these runs bring about are logged, and so is what the engine says of them.
trap 'status=$?; [[ -z $viewer ]] || kill "$viewer"
    ((status == 0)) || cat "$HOME/errors" >&2 2>/dev/null; rm -rf "$HOME"' EXIT
export HOME XDG_RUNTIME_DIR=$HOME LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME VANDREL_DATA_DIR LANGUAGE LC_ALL
((EUID != 0)) || export QTWEBENGINE_DISABLE_SANDBOX=1
# The engine is not built with the sanitizers, and keeps its memory to the end.
export ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=0

start() {
    "$lumendex" "$@" 2>"$HOME/errors" &
    viewer=$!
}

# Waits for a window with that title, and gives it the keyboard. A look fails when some window goes
# away in the middle of it, so each is a run of its own.
expect_window() {
    local deadline=$((SECONDS + 60))
    until xdotool search --onlyvisible --name "^$1\$" windowfocus 2>/dev/null; do
        ((SECONDS < deadline)) || { echo "No window is titled \"$1\"." >&2; exit 1; }
        if ! kill -0 "$viewer" 2>/dev/null; then
            local status=0
            wait "$viewer" || status=$?
            viewer=
            echo "The viewer ended with status $status before a window was titled \"$1\"." >&2
            exit 1
        fi
        sleep 0.1
    done
}

# Starts the viewer in a mount namespace of its own, once the commands $1 have run there with the
# arguments that follow. The viewer is root there, for whom the engine's sandbox cannot start.
start_mounted() {
    QTWEBENGINE_DISABLE_SANDBOX=1 unshare --mount --map-root-user \
        bash -c "$1"' && exec "$0"' "$lumendex" "${@:2}" 2>"$HOME/errors" &
    viewer=$!
}

# Goes home, which fails; the alert is closed, and the viewer's errors name the path $1 with the
# reason $2.
expect_help_center_failure() {
    expect_window "Tellura Help"
    xdotool key ctrl+shift+h
    expect_window Error
    xdotool key Return
    expect_window "Tellura Help"
    quit
    grep -qxF "$1: $2" "$HOME/errors" || { echo "The viewer did not log \"$1: $2\"." >&2; exit 1; }
}

quit() {
    xdotool key ctrl+q
    wait "$viewer"
    viewer=
}

start
expect_window "Tellura Help"
xdotool key ctrl+l type print
xdotool key Return
expect_window "Search Results: print"
xdotool key Return
expect_window "Tellura Help"
xdotool key ctrl+plus ctrl+shift+h
expect_window "Help Center"
xdotool key alt+Left
expect_window "Tellura Help"
quit
test -f "$HOME/.cache/com.orvex.vandrel/TOCCache.plist"
grep -q UserPreferredFontSizeKey "$HOME/.config/com.orvex.vandrel.plist"

start "$books/WritingHelpBooks"
expect_window "Writing Help Books"
xdotool key ctrl+n
expect_window "Tellura Help"
quit

rm -r "$HOME/.cache"
VANDREL_DATA_DIR=/dev/null/nothing start
expect_window Error
xdotool key Return
expect_window Lumendex
quit

# Pipes in place of the preferences files, which a reader would wait on for ever.
rm -r "$HOME/.config"
mkdir "$HOME/.config"
for domain in com.orvex.lumendex com.orvex.vandrel com.orvex.global; do
    mkfifo "$HOME/.config/$domain.plist"
done
start
expect_window "Tellura Help"
xdotool key ctrl+plus ctrl+shift+h
expect_window "Help Center"
quit
rm -r "$HOME/.config"

# A file in place of the user's help folder, which the alert names with the system's reason.
help=$HOME/.local/share/vandrel/Help
rm -r "$help"
touch "$help"
start
expect_help_center_failure "$help" "Not a directory"
rm "$help"

# A cache folder on a disk that is full, and a read-only help folder, where a mount namespace of our
# own can have them. The graphics library looks for the cache folder only where XDG_CACHE_HOME says.
if unshare --mount --map-root-user true 2>/dev/null; then
    mkdir -p "$HOME/.cache"
    XDG_CACHE_HOME=$HOME/.cache start_mounted 'mount -t tmpfs -o size=256k tmpfs "$1" &&
        ! head -c 1M /dev/zero >"$1/filling" 2>/dev/null' "$HOME/.cache"
    expect_window "Tellura Help"
    xdotool key ctrl+l type print
    xdotool key Return
    expect_window "Search Results: print"
    quit

    # The same with the graphics library's index already there, as long as that library makes it,
    # but with no room of its own on the disk.
    XDG_CACHE_HOME=$HOME/.cache start_mounted 'mount -t tmpfs -o size=256k tmpfs "$1" &&
        mkdir "$1/mesa_shader_cache" && truncate -s 1310728 "$1/mesa_shader_cache/index" &&
        ! head -c 1M /dev/zero >"$1/filling" 2>/dev/null' "$HOME/.cache"
    expect_window "Tellura Help"
    xdotool key ctrl+l type print
    xdotool key Return
    expect_window "Search Results: print"
    quit

    mkdir -p "$help"
    start_mounted 'mount --bind -o ro "$1" "$1"' "$help"
    expect_help_center_failure "$help/Help Center" "Read-only file system"
else
    echo "Not tried on a full disk or a read-only folder: this user cannot mount one." >&2
fi
