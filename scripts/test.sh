#!/usr/bin/env bash
# Sets up and runs every test: the suite, the suite again under address and undefined-behaviour
# sanitizers, a plain Release build, and each fuzz target on its inputs and for a short fixed-seed run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

scripts/build.sh default
ctest --preset default

scripts/build.sh asan
ctest --preset asan

# A plain build, as users and packagers make it: no preset, Release, warnings reported but not fatal.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)"

scripts/build.sh fuzz
# Each fuzz target runs over its seed corpus and every input a target ever failed on, then a short run from
# a fixed seed, so that one commit always gives the same result. Long fuzzing from random seeds is
# scripts/fuzz.sh. What a target writes (new inputs, a crash input) goes into a work folder of this run.
fuzz_runs="${MIRU_FUZZ_RUNS:-2000}"
root="$PWD"
for target in "$root"/build/fuzz/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  input="${name#fuzz_}"
  work="$(mktemp -d)"
  mkdir -p "$work/corpus"
  cp -r "$root/tests/fuzz/corpus/$input"/. "$work/corpus"/
  inputs=("$work/corpus")
  [ -d "$root/tests/fuzz/regressions/$input" ] && inputs+=("$root/tests/fuzz/regressions/$input")
  echo "fuzzing $name: its inputs, then $fuzz_runs runs from seed 1"
  cd "$work"
  if ! "$target" -runs=0 -artifact_prefix="$work/" "${inputs[@]}" >replay.log 2>&1 ||
     ! "$target" -seed=1 -runs="$fuzz_runs" -max_len=65536 -artifact_prefix="$work/" "${inputs[@]}" >fuzz.log 2>&1; then
    tail -50 "$work"/*.log
    echo "$name failed; the input it failed on and its logs are in $work"
    exit 1
  fi
  cd "$root"
  rm -rf "$work"
done
echo "all tests passed"
