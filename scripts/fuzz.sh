#!/usr/bin/env bash
# Long fuzzing from random seeds, apart from the test run:
#   scripts/fuzz.sh [-s SECONDS] [-j WORKERS] [TARGET...]
# runs each fuzz target (all of them by default: document, model, session, templates) for SECONDS
# (default: MIRU_FUZZ_SECONDS, else 600) with WORKERS processes (default 1) on a copy of its seed corpus and
# its regression inputs. Everything a run writes, new inputs and the input of a crash, stays in its work
# folder under build/fuzz-runs/; a crash input belongs in tests/fuzz/regressions/TARGET/ once its fault is
# mended, so that the suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
seconds="${MIRU_FUZZ_SECONDS:-600}"
workers=1
while getopts "s:j:" option; do
  case "$option" in
    s) seconds="$OPTARG" ;;
    j) workers="$OPTARG" ;;
    *) echo "usage: scripts/fuzz.sh [-s SECONDS] [-j WORKERS] [TARGET...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in tests/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi

scripts/setup.sh
scripts/build.sh fuzz
failed=0
for input in "${targets[@]}"; do
  target="$root/build/fuzz/tests/fuzz/fuzz_$input"
  [ -x "$target" ] || { echo "no fuzz target $input" >&2; exit 2; }
  work="$root/build/fuzz-runs/$input-$(date +%Y%m%d-%H%M%S)"
  mkdir -p "$work/corpus"
  cp -r "tests/fuzz/corpus/$input"/. "$work/corpus"/
  inputs=("$work/corpus")
  [ -d "tests/fuzz/regressions/$input" ] && inputs+=("$root/tests/fuzz/regressions/$input")
  echo "fuzzing $input for ${seconds}s with $workers worker(s) in $work"
  parallel=()
  [ "$workers" -gt 1 ] && parallel=(-fork="$workers")
  if (cd "$work" && "$target" -max_total_time="$seconds" -max_len=65536 -artifact_prefix="$work/" \
        "${parallel[@]}" "${inputs[@]}" >fuzz.log 2>&1); then
    echo "  no fault found"
  else
    failed=1
    echo "  fault found: $(ls "$work" | grep -E '^(crash|leak|timeout|oom)-' | head -1) (log: $work/fuzz.log)"
  fi
done
exit "$failed"
