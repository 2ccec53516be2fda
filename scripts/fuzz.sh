#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS, seeded from examples/, data/ and the kept findings in
# tests/fuzz/cases/. Runs as many targets at once as there are cores, at the lowest priority.
#
# Usage: bash scripts/fuzz.sh SECONDS [TARGET...]   (targets: fuzz_number_parser, fuzz_project_file, ...;
#                                                    default: all)
# The corpora grow in build-fuzz/corpus/<target>/ from run to run. A finding (crash, sanitizer report,
# broken promise, timeout, memory blow-up) is written to build-fuzz/findings/<target>/ and the script
# exits 1; fix it and keep the input in tests/fuzz/cases/<case>/ (the case is the target's name
# without "fuzz_"), where tests/fuzz/fuzz_regression_test.cpp replays it.
# Environment: KIRVOS_FUZZ_JOBS (targets at once, default: the number of cores).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
build=$top/build-fuzz
jobs=${KIRVOS_FUZZ_JOBS:-$(nproc)}

mkdir -p "$build"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKIRVOS_FUZZ=ON \
  ${KIRVOS_CMAKE_FLAGS:-} > "$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
nice -n 19 cmake --build "$build" -j"$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for bin in "$build"/bin/fuzz_*; do targets+=("$(basename "$bin")"); done
fi

# Seeds: what the program reads in normal use.
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds"
seed() {  # seed TARGET FILE...
  mkdir -p "$seeds/$1"
  local target=$1
  shift
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$seeds/$target/"; done
  return 0
}
"$build/bin/kirvos-fuzz-seeds" "$seeds/fuzz_analysis_input" "$top"/examples/*.ws1
seed fuzz_project_file "$top"/examples/*.ws1
mkdir -p "$seeds/fuzz_number_parser"
n=0
for line in "2,5" "-1.5E3" "1e36" " 12 " "0x10" "inf" "nan" "3101" "/home/ann/roof.ws1" \
            $'Tuki;0;0;0;0;0;50;0;0;0;0' $'\x03\x01\x02\x03S1;1;235'; do
  printf '%s' "$line" > "$seeds/fuzz_number_parser/seed$((n++))"
done
grep -h '[0-9]' "$top"/data/standards.dat "$top"/data/steelgrades.dat "$top"/data/fasteners.dat | sed -n '1,40p' |
  while IFS= read -r line; do printf '%s\n\x05\x01\x02\x02\x03\x03%s' "${line%%;*}" "$line" > "$seeds/fuzz_number_parser/seed$((n++))"; done
for target in "${targets[@]}"; do
  case $target in
    fuzz_data_lang001) seed "$target" "$top"/data/lang00*.dat ;;
    fuzz_data_lang101) seed "$target" "$top"/data/lang10*.dat ;;
    fuzz_data_profiles2) seed "$target" "$top"/data/profiles*.dat ;;
    fuzz_data_kp135) seed "$target" "$top"/data/kp*.dat ;;
    fuzz_data_snowfi) seed "$target" "$top"/data/snow*.dat ;;
    fuzz_data_*) seed "$target" "$top/data/${target#fuzz_data_}.dat" ;;
  esac
  seed "$target" "$top/tests/fuzz/cases/${target#fuzz_}"/*
done
# The group headers of the sectioned texts, as whole tokens for the mutator.
grep -ohE '^\[ ==== [0-9]+ ==== \]$' "$top"/examples/*.ws1 "$top"/data/*.dat "$seeds"/fuzz_analysis_input/* |
  sort -u | sed 's/.*/"&\\x0A"/' > "$build/sections.dict"

run() {  # run TARGET: fuzzes one target; its log is build-fuzz/logs/TARGET.log
  local target=$1
  local corpus=$build/corpus/$target findings=$build/findings/$target
  mkdir -p "$corpus" "$findings" "$build/logs"
  local dict=()
  [ "$target" != fuzz_number_parser ] && dict=(-dict="$build/sections.dict")
  nice -n 19 "$build/bin/$target" "$corpus" "$seeds/$target" "${dict[@]}" -max_total_time="$seconds" \
    -timeout=60 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" \
    > "$build/logs/$target.log" 2>&1 || true
}

echo "== Fuzzing ${#targets[@]} targets for $seconds s each, $jobs at a time"
rm -rf "$build/findings"
running=0
for target in "${targets[@]}"; do
  run "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

status=0
printf '%-26s %12s %8s %8s %8s  %s\n' target executions exec/s cov features result
for target in "${targets[@]}"; do
  log=$build/logs/$target.log
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -oE 'ft: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
  found=$(find "$build/findings/$target" -type f -print -quit)
  result=clean
  if [ -n "$found" ]; then
    result="FINDING $found"
    status=1
  fi
  printf '%-26s %12s %8s %8s %8s  %s\n' "$target" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
if [ "$status" -ne 0 ]; then
  echo "A fuzz target found a fault: see build-fuzz/logs/<target>.log; keep the input in tests/fuzz/cases/<case>/." >&2
fi
exit "$status"
