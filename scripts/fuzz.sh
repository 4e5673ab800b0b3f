#!/usr/bin/env bash
# Runs a fuzzing campaign: every fuzz target (or the ones named) for the given
# number of seconds each, a few at a time, and reports what each found.
#
#   scripts/fuzz.sh [seconds] [target...]      (default: 60 seconds, every target)
#   VLM_FUZZ_JOBS=3 scripts/fuzz.sh 1800       (every target 30 minutes, three at a time)
#
# The table (per target: seconds, executions, exec/s, coverage, new inputs,
# findings) is printed and kept in $VLM_FUZZ_OUT/summary.txt.
# The fuzzers come from a build configured with -DVLM_FUZZ=ON under clang (see
# the README); it is configured and built here when missing. Settings:
#   VLM_FUZZ_BUILD_DIR  build folder (build-fuzz)
#   VLM_FUZZ_JOBS       targets run at the same time (3)
#   VLM_FUZZ_OUT        where each target's new inputs, findings and log go (fuzz-out)
# A target's libFuzzer flags (dictionary, -max_len ...) are in fuzz/<target>.options,
# one per line, dictionary paths relative to fuzz/. Its seed corpus fuzz/corpus/<target>/
# is read, never written: new inputs go to $VLM_FUZZ_OUT/<target>/corpus/.
# The exit status is 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
shift || true
build=${VLM_FUZZ_BUILD_DIR:-build-fuzz}
jobs=${VLM_FUZZ_JOBS:-3}
out=${VLM_FUZZ_OUT:-fuzz-out}
case $out in /*) ;; *) out=$root/$out ;; esac

if [[ ! -f $build/build.ninja ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DVLM_FUZZ=ON -DVLM_BENCH=OFF >/dev/null
fi
if [[ $# -gt 0 ]]; then
  targets=("$@")
else
  targets=()
  for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi
cmake --build "$build" -j "${VLM_JOBS:-$(nproc)}" --target "${targets[@]/%/_fuzzer}" >/dev/null

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export VELMORA_BACKEND=offscreen

# One target: libFuzzer with its options, new inputs kept apart from the seeds.
run_target() {
  local name=$1 dir=$out/$1
  mkdir -p "$dir/corpus"
  local options=()
  if [[ -f fuzz/$name.options ]]; then
    while read -r option; do
      [[ -z $option || $option == \#* ]] && continue
      [[ $option == -dict=* ]] && option="-dict=$root/fuzz/${option#-dict=}"
      options+=("$option")
    done <"fuzz/$name.options"
  fi
  local started=$SECONDS
  touch "$dir/started"
  nice -n 10 "$build/fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$dir/" "${options[@]}" "$dir/corpus" "fuzz/corpus/$name" >"$dir/log" 2>&1 || true
  echo "$((SECONDS - started))" >"$dir/seconds"
}

rm -f "$out"/*/log "$out"/*/seconds
for name in "${targets[@]}"; do
  while [[ $(jobs -rp | wc -l) -ge $jobs ]]; do wait -n || true; done
  run_target "$name" &
done
wait

found=0
{
printf '%-24s %8s %12s %8s %8s %8s  %s\n' target seconds executions exec/s coverage corpus findings
for name in "${targets[@]}"; do
  dir=$out/$name
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  spent=$(cat "$dir/seconds" 2>/dev/null || echo 0)
  runs=${runs:-0}
  # Coverage: the edges of the last status line ("cov: N").
  coverage=$(grep -o 'cov: [0-9]*' "$dir/log" | tail -1 | cut -d' ' -f2)
  rate=$((spent > 0 ? runs / spent : 0))
  corpus=$(find "$dir/corpus" -type f | wc -l)
  findings=$(find "$dir" -maxdepth 1 -type f -newer "$dir/started" \( -name 'crash-*' -o -name 'leak-*' \
    -o -name 'timeout-*' -o -name 'oom-*' \) -printf '%f ')
  # Inputs slower than libFuzzer's report threshold are listed, not counted as faults.
  slow=$(find "$dir" -maxdepth 1 -type f -newer "$dir/started" -name 'slow-unit-*' -printf '%f ')
  result=none
  if [[ -n $findings ]] || grep -q '==ERROR\|runtime error\|deadly signal' "$dir/log"; then
    found=1
    result="${findings}(see $dir/log)"
  fi
  [[ -n $slow ]] && result="$result; slow: $slow"
  printf '%-24s %8s %12s %8s %8s %8s  %s\n' "$name" "$spent" "$runs" "$rate" "${coverage:-?}" "$corpus" "$result"
done
} >"$out/summary.txt"
cat "$out/summary.txt"
exit $found
