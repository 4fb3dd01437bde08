#!/usr/bin/env bash
# Runs a program (a test runner, the program itself) on a virtual screen of its own (Xvfb,
# through xvfb-run) under the openbox window manager, so windows get frames, bands kept on
# top and the focus as on a user's desktop. The program sees KV_WINDOW_MANAGER=openbox and
# the xcb platform.
# Usage: scripts/under-window-manager.sh <width>x<height> <program> [arguments...]
# Without xvfb-run or openbox (scripts/install-deps.sh installs both) it runs nothing and
# ends with status 77, which CTest counts as a skipped test.
set -euo pipefail

if [ "${1:-}" != "--inside" ]; then
  for tool in xvfb-run openbox; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)" >&2
      exit 77
    fi
  done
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
for _ in $(seq 600); do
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
