#!/usr/bin/env bash
# Sets up, builds and runs miru-host: scripts/run.sh [SESSION] [--out DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh default
build/default/miru-host "$@"
