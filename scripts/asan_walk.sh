#!/usr/bin/env bash
# Opens and closes every window the menus and tool bars reach, in both modes
# and with a plan in hand, in the program built with the address and
# undefined-behaviour sanitizers, and fails on any report:
#   scripts/asan_walk.sh [build folder, default build-fuzz]
#
# The walk is the program suite's ProgramWindows test (tests/program): the
# example job optimised and walked in rectangular mode, then a bar job typed,
# optimised and walked in linear mode, each window closed with Escape (then
# closed outright if Escape left it open). Before it is closed, every box and
# table of each window gets the keys a person presses out of habit: Ctrl+V
# with nothing on the clipboard and with text, Ctrl+C, Ctrl+X, Ctrl+Z,
# Ctrl+A, Delete and Insert. The ProgramCommands walks come
# too: every command without a plan, at start-up, in linear mode, in English
# and back. It runs from the fuzzers' build, as scripts/asan_start.sh builds
# it. Leaks at the exit are not looked for.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-fuzz}
scripts/asan_build.sh "$BUILD" test_program

LOG="$BUILD/asan_walk.log"
export QT_QPA_PLATFORM=offscreen BRALVO_SEED=20240101
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
timeout 3600 "$BUILD/tests/program/test_program" --gtest_filter='ProgramWindows.*:ProgramCommands.*' >"$LOG" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -qE 'ERROR: AddressSanitizer|runtime error:' "$LOG"; then
  tail -n 300 "$LOG"
  echo "asan_walk: the walk ended with status $status; its output is in $LOG" >&2
  exit 1
fi
echo "asan_walk: every window opened and closed in both modes with no sanitizer report"
