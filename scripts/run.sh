#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on its example data.
# Without arguments the example job (examples/Esempio: stock list and order)
# is loaded into the two tables through the program's AUTOIMPORT start.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
export BRALVO_HOME="${BRALVO_HOME:-$PWD/examples}"
if (($# == 0)); then
  mkdir -p "$BRALVO_HOME/Dati"
  cp examples/Esempio/* "$BRALVO_HOME/Dati/"
  set -- AUTOIMPORT
fi
exec build/app/bralvo "$@"
