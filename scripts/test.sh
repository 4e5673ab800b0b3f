#!/usr/bin/env bash
# Installs what is missing, builds Velmora with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${VLM_TEST_BUILD_DIR:-build-test}
jobs=${VLM_JOBS:-$(nproc)}
scripts/configure-test-build.sh "$build"
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 VELMORA_BACKEND=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs"
