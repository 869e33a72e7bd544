#!/usr/bin/env bash
# Sets up, builds what it runs and runs miru-host: scripts/run.sh [SESSION] [--out DIR]
# SESSION and DIR are taken relative to the folder it is called from. Only miru-host and the module are
# built, not the tests and benchmarks (scripts/test.sh builds everything).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$root"
  scripts/setup.sh
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$(nproc)" --target miru-host miru
)
exec "$root/build/default/miru-host" "$@"
