#!/usr/bin/env bash
# Runs the relations harness (other roads, window timing and kept pictures
# over the controls, the grid family, the chart and the components a
# chart shows; hidden neighbours and filter and hiding over the grid; the
# place on the screen over the grid and the controls' popups; key and mouse,
# the mirror and handlers that change their component over the grid and the
# controls) for
# the given number of seconds, round after round, each round on a fresh
# seed, and prints every failing case with its reproducer.
#
#   scripts/relations.sh [seconds]             (default: 600)
#
# Settings:
#   VLM_RELATIONS_BUILD_DIR  the test build (build-test); built here when missing
#   VLM_RELATIONS_CASES      cases per class and relation in a round (8)
#   VLM_RELATIONS_SEED       the first round's seed (the clock's nanoseconds)
#   VLM_RELATIONS_BINARIES   the test binaries run, below the build (all three)
#   VLM_RELATIONS_FILTER     the tests run of them (*Relations*), e.g.
#                            '*FilterHiding*' for one relation
# A reproducer names its seed and case: run the test binary named with
# VLM_RELATIONS_SEED and VLM_RELATIONS_CASE set to make that case again.
# The exit status is 1 when any case failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
build=${VLM_RELATIONS_BUILD_DIR:-build-test}
read -r -a binaries <<<"${VLM_RELATIONS_BINARIES:-controls/vlm_controls_tests grid/vlm_grid_tests chart/vlm_chart_tests}"
filter=${VLM_RELATIONS_FILTER:-*Relations*}

if [[ ! -f $build/build.ninja ]]; then
  scripts/configure-test-build.sh "$build"
fi
targets=()
for binary in "${binaries[@]}"; do targets+=("$(basename "$binary")"); done
cmake --build "$build" --target "${targets[@]}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export VELMORA_BACKEND=offscreen
export VLM_RELATIONS_CASES=${VLM_RELATIONS_CASES:-8}
seed=${VLM_RELATIONS_SEED:-$(date +%s%N)}
# The pictures some tests leave behind go here, not into the work tree.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
end=$((SECONDS + seconds))
failed=0
rounds=0
while ((SECONDS < end)); do
  export VLM_RELATIONS_SEED=$seed
  for binary in "${binaries[@]}"; do
    log=$scratch/log.txt
    if ! (cd "$scratch" && "$OLDPWD/$build/$binary" --gtest_filter="$filter" --gtest_brief=1) >"$log" 2>&1; then
      failed=1
      echo "== $binary, seed $seed"
      # The failing cases, each headed by its reproducer: given as a string's
      # lines ("-" heads each) or as a message from the reproducer on.
      {
        grep -E "^-[^-]" "$log" | sed -e "s/^-//" -e "s/\\\\n\$//"
        sed -n '/^reproduce: /,/^\[  FAILED/p' "$log"
      } | grep . || cat "$log"
    fi
    ((SECONDS < end)) || break
  done
  rounds=$((rounds + 1))
  seed=$((seed + 1))
done
echo "relations: $rounds rounds, $VLM_RELATIONS_CASES cases per class and relation each, $([[ $failed == 0 ]] && echo 'no failing case' || echo 'failing cases above')"
exit $failed
