#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on its example data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
export BRALVO_HOME="${BRALVO_HOME:-$PWD/examples}"
exec build/app/bralvo "$@"
