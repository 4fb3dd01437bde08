#!/usr/bin/env bash
# Starts the program under xvfb-run and saves a screenshot after a few seconds.
# Usage: scripts/screenshot.sh <build-folder> <out.png> [seconds] [program arguments...]
set -euo pipefail
build=$1; out=$2; wait=${3:-3}; shift 3 || shift $#
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  "$0/bin/korvalin-veska" "${@:3}" & pid=$!
  sleep "$2"
  "$0/tools/kv-grab-screen" "$1"
  kill $pid' "$build" "$out" "$wait" "$@"
