#!/usr/bin/env bash
# Measures a cold CI run: a clean clone of the committed HEAD, an empty compiler
# cache, `bash .ci/run` under /usr/bin/time. Prints the CPU time (user + system)
# of the whole run, of the build steps grouped by target, and the estimate for a
# machine of CPUS cores: total CPU / CPUS plus the longest step, which nothing
# runs beside at the end of the build (a test binary's link).
#
#   scripts/measure-ci.sh [--cpus N] [--pin LIST] [--keep]
#
# --cpus N   the cores to estimate for and the parallel jobs (default 2)
# --pin LIST runs pinned to those cores (taskset -c LIST), so that on a quiet
#            machine the wall time is the real figure
# --keep     keeps the clone and its build for a closer look
# Wall time on a busy machine says little; the CPU time barely depends on it.
set -euo pipefail
cpus=2 pin="" keep=0
while (($#)); do
  case $1 in
    --cpus) cpus=$2; shift 2 ;;
    --pin) pin=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "usage: $0 [--cpus N] [--pin LIST] [--keep]" >&2; exit 2 ;;
  esac
done
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
work=$(mktemp -d /tmp/velmora-measure.XXXXXX)
((keep)) || trap 'rm -rf "$work"' EXIT
git clone -q "$repo" "$work/clone"
mkdir "$work/ccache"
steps=$work/steps.txt

# Every compile and link goes through this launcher, which records the step's
# CPU time and output file and then runs the step as CI does (through ccache).
cat >"$work/step-time" <<EOF
#!/usr/bin/env bash
out=?
args=("\$@")
for ((i = 0; i < \${#args[@]} - 1; i++)); do [[ \${args[i]} == -o ]] && out=\${args[i + 1]}; done
exec /usr/bin/time -a -o "$steps" -f "%U %S \$out" $(command -v ccache) "\$@"
EOF
chmod +x "$work/step-time"

cd "$work/clone"
# .ci/run configures build-test again and keeps these cached settings.
scripts/configure-test-build.sh build-test \
  -DCCACHE_PROGRAM="$work/step-time" -DCMAKE_CXX_LINKER_LAUNCHER="$work/step-time" >/dev/null
: >"$steps"
run=(bash .ci/run)
[[ -n $pin ]] && run=(taskset -c "$pin" "${run[@]}")
start=$(date +%s)
status=0
CCACHE_DIR="$work/ccache" VLM_JOBS=$cpus /usr/bin/time -o "$work/total.txt" -f "%U %S %e" \
  "${run[@]}" >"$work/run.log" 2>&1 || status=$?
end=$(date +%s)
tail -n 3 "$work/run.log"

read -r user sys wall <"$work/total.txt"
awk -v user="$user" -v sys="$sys" -v wall="$wall" -v cpus="$cpus" '
  # Groups a step by target: objects below CMakeFiles/<target>.dir/, links by
  # the file they write.
  # /usr/bin/time writes a line of its own before the figures of a failed step.
  NF == 3 && $1 ~ /^[0-9.]+$/ {
    cpu = $1 + $2; out = $3
    if (match(out, /CMakeFiles\/[^\/]+\.dir\//)) {
      target = substr(out, RSTART + 11, RLENGTH - 16); kind = "compile"
    } else {
      target = out; sub(/.*\//, "", target); kind = "link"
    }
    if (target ~ /_replay_entry$/) target = "fuzz_replay_entries"
    if (out ~ /\.dir\/resources\//) target = "embedded_resources"
    by[target " " kind] += cpu; steps[kind]++; total[kind] += cpu
    if (cpu > longest) { longest = cpu; longest_out = out }
  }
  END {
    build = total["compile"] + total["link"]
    printf "whole run: %.0f s CPU (%.0f user, %.0f system), %.0f s wall\n", user + sys, user, sys, wall
    printf "build steps: %.0f s CPU: %d compiles %.0f s, %d links %.0f s\n", build, steps["compile"], total["compile"], steps["link"], total["link"]
    printf "the rest (configuring, generated sources, archives, tests): %.0f s CPU\n", user + sys - build
    printf "estimate on %d cores: %.1f minutes (CPU / %d + longest step, %s, %.0f s)\n", cpus, ((user + sys) / cpus + longest) / 60, cpus, longest_out, longest
    print "CPU seconds by target:"
    for (key in by) printf "%s %.0f\n", key, by[key] | "sort -k3 -nr | column -t"
  }' "$steps"
((keep)) && echo "kept: $work"
exit $status
