#!/bin/sh
# Runs a test program the way a desktop with a screen reader runs a program:
# on a virtual display, with a session bus of its own that starts the
# accessibility bus and its registry when asked, and a runtime folder of its
# own, where the accessibility bus puts its socket.
set -eu
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime"
status=0
dbus-run-session -- xvfb-run -a "$@" || status=$?
exit "$status"
