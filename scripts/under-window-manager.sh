#!/usr/bin/env bash
# Runs a test program on a virtual screen of its own (Xvfb, through xvfb-run) under the
# openbox window manager, so windows get frames, bands kept on top and the focus as on a
# user's desktop. The program sees KV_WINDOW_MANAGER=openbox and the xcb platform.
# Usage: scripts/under-window-manager.sh <width>x<height> <program> [arguments...]
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  size=$1
  shift
  exec xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" "$0" --inside "$@"
fi
shift

# A home of its own, so no openbox configuration of the user's comes in.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
ready=$home/openbox-ready
HOME=$home XDG_CONFIG_HOME=$home/.config openbox --sm-disable --startup "touch $ready" &
wm=$!
for _ in $(seq 200); do
  [ -e "$ready" ] && break
  sleep 0.05
done
if [ ! -e "$ready" ]; then
  echo "openbox did not start" >&2
  kill "$wm" 2>/dev/null || true
  exit 1
fi

status=0
QT_QPA_PLATFORM=xcb KV_WINDOW_MANAGER=openbox "$@" || status=$?
kill "$wm" 2>/dev/null || true
wait "$wm" 2>/dev/null || true
exit "$status"
