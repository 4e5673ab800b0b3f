#!/usr/bin/env bash
# Configures the sanitizer test build that CI runs (scripts/test.sh) in the folder
# given, with any further CMake arguments. It compiles with clang, which builds
# the sanitized Debug code in about half the CPU time gcc takes (docs/build.md);
# the program itself (scripts/run.sh) is built with the default compiler.
#
#   scripts/configure-test-build.sh BUILD_DIR [CMAKE_ARGS...]
set -euo pipefail
build=$1
shift
cmake -S "$(dirname "$0")/.." -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVLM_SANITIZE=ON -DVLM_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "$@" >/dev/null
