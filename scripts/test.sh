#!/usr/bin/env bash
# Sets up and runs every test: the suite, the suite again under address and undefined-behaviour
# sanitizers, a plain Release build, and each fuzz target for a short time on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
fuzz_seconds="${MIRU_FUZZ_SECONDS:-30}"

scripts/build.sh default
ctest --preset default

scripts/build.sh asan
ctest --preset asan

# A plain build, as users and packagers make it: no preset, Release, warnings reported but not fatal.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)"

scripts/build.sh fuzz
for target in build/fuzz/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="tests/fuzz/corpus/${name#fuzz_}"
  work="$(mktemp -d)"
  cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  echo "fuzzing $name for ${fuzz_seconds}s"
  "$target" -max_total_time="$fuzz_seconds" -max_len=65536 "$work" >"$work.log" 2>&1 || { tail -50 "$work.log"; exit 1; }
  rm -rf "$work" "$work.log"
done
echo "all tests passed"
