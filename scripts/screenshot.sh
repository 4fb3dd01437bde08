#!/usr/bin/env bash
# Starts the program on a virtual screen under a window manager (openbox, through
# scripts/under-window-manager.sh) and saves a screenshot after a few seconds.
# Usage: scripts/screenshot.sh <build-folder> <out.png> [seconds] [program arguments...]
set -euo pipefail
build=$1; out=$2; wait=${3:-3}; shift 3 || shift $#
"$(dirname "$0")/under-window-manager.sh" 1600x1000 bash -c '
  "$0/bin/korvalin-veska" "${@:3}" & pid=$!
  sleep "$2"
  "$0/tools/kv-grab-screen" "$1"
  kill $pid' "$build" "$out" "$wait" "$@"
