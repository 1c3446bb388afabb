#!/usr/bin/env bash
# Starts the program built with the address and undefined-behaviour
# sanitizers on the example job and fails on any report:
#   scripts/asan_start.sh [build folder, default build-fuzz]
#
# The program is the one of the fuzzers' build (scripts/asan_build.sh). It
# starts offscreen in a copy of examples/ with the language chosen, the
# start-up import of the example's stock list and order ("AUTOIMPORT",
# as scripts/run.sh starts it), and the import settings that optimise and
# close the program afterwards. No dialog may open (BRALVO_NO_DIALOGS). The
# sanitizers keep their default fill of fresh memory, so a member read
# before it is set holds a stray value instead of a zero that hides it.
# Leaks at the exit are not looked for, as in scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-fuzz}

scripts/asan_build.sh "$BUILD" bralvo

CASA=$(mktemp -d)
trap 'rm -rf "$CASA"' EXIT
cp -r examples/. "$CASA"/
mkdir -p "$CASA/Dati/Sys"
cp examples/Esempio/* "$CASA/Dati/"
printf '1\r\n' > "$CASA/Dati/Sys/Lingua.dat"
# The last-run state: every line empty (its default) but the start-up import
# of the order (line 35), the optimisation after it (109) and the closing
# after the optimisation (111).
for i in $(seq 1 111); do
  case $i in 35 | 109 | 111) printf '1\r\n' ;; *) printf '\r\n' ;; esac
done > "$CASA/Dati/Sys/TgUltima.dat"

LOG="$BUILD/asan_start.log"
export BRALVO_HOME="$CASA" QT_QPA_PLATFORM=offscreen BRALVO_NO_DIALOGS=1
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
timeout 900 "$BUILD/app/bralvo" AUTOIMPORT >"$LOG" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -qE 'ERROR: AddressSanitizer|runtime error:|BRALVO_NO_DIALOGS' "$LOG"; then
  cat "$LOG"
  echo "asan_start: the program ended with status $status; its output is in $LOG" >&2
  exit 1
fi
# The optimised plan's history copy shows that the run took place.
if ! find "$CASA" -path '*/Storico/PT_*.pdt' | grep -q .; then
  echo "asan_start: the program closed without an optimised plan in the history" >&2
  exit 1
fi
echo "asan_start: started, optimised and closed with no sanitizer report"
