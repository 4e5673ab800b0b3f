#!/usr/bin/env bash
# Checks the C++ lines changed since a base commit (default: where this branch
# left main) against .clang-format. Prints the changes it asks for and fails
# when there are any; with --fix it makes them instead. Untouched lines are
# never reformatted.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=false
if [ "${1:-}" = "--fix" ]; then fix=true; shift; fi
base=$(git merge-base "${1:-main}" HEAD)
if $fix; then
  git clang-format --extensions cpp,h "$base"
  exit 0
fi
diff=$(git clang-format --diff --extensions cpp,h "$base" 2>&1 || true)
case "$diff" in
  "" | *"no modified files to format"* | *"did not modify any files"*)
    echo "Changed lines follow .clang-format."
    ;;
  *)
    echo "$diff"
    echo "Changed lines differ from .clang-format; run scripts/check-format.sh --fix." >&2
    exit 1
    ;;
esac
