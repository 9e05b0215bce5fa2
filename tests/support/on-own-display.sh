#!/bin/sh
# Runs a test program on an X server of its own, through Qt's X11 platform, for the tests that must see how the
# program behaves under a desktop's platform theme (which needs a real display to load).
set -eu
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
read -r number <"$dir/display"
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
