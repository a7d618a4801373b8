#!/usr/bin/env bash
# The game opens its window on a virtual display, runs, and quits cleanly through SIGTERM
# (what closing the window or logging out delivers).
set -u
game=$1
data=$(mktemp -d)
display=":$(( (RANDOM % 400) + 300 ))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

DISPLAY=$display "$game" --data-dir "$data" --frames 120 || { echo "window run failed"; exit 1; }

DISPLAY=$display "$game" --data-dir "$data" &
pid=$!
sleep 2
DISPLAY=$display xdotool search --name rollquest >/dev/null || { echo "no window"; kill $pid; exit 1; }
kill -TERM $pid
wait $pid
code=$?
[ $code -eq 0 ] || { echo "quit with code $code"; exit 1; }
echo "window opened and closed cleanly"
