#!/usr/bin/env bash
# Installs what is missing, builds Velmora and starts it on the bundled Data/ folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ ! -x build/app/velmora ]; then
  echo "Velmora's main window is not built yet: there is no program to start." >&2
  exit 1
fi
cp -r Data build/app/ 2>/dev/null || true
exec build/app/velmora "$@"
