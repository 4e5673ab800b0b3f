#!/usr/bin/env bash
# Installs what is missing, builds Velmora and opens its main window on the
# bundled Data/ folder (the build copies it beside the program). Arguments are
# handed to the program (--screenshot FILE.png saves the started window and ends).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Velmora needs a display to show its window: run this in a desktop session" \
       "(DISPLAY or WAYLAND_DISPLAY set), or under xvfb-run." >&2
  exit 1
fi
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
exec build/app/velmora "$@"
