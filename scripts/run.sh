#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the program.
# Without a display it starts on Qt's VNC platform (connect a VNC viewer to port 5900).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --target korvalin-veska

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  exec build-release/bin/korvalin-veska "$@"
fi
echo "No display found: starting on the VNC platform, connect a VNC viewer to port 5900."
exec build-release/bin/korvalin-veska -platform vnc:port=5900 "$@"
