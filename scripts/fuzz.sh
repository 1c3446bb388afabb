#!/usr/bin/env bash
# Fuzzes every reader for N minutes each (default 10), at most J drivers at a
# time (default 3), niced:  scripts/fuzz.sh [minutes] [jobs] [driver...]
#
# Installs clang when missing, builds the libFuzzer drivers into build-fuzz/
# (BRALVO_FUZZ: address and undefined-behaviour sanitizers) and runs each on
# a working copy of its corpus in build-fuzz/corpus/<driver>/. A fault stops
# that driver and leaves the input in build-fuzz/findings/<driver>/; once it
# is fixed, copy the input into tests/fuzz/corpus/<driver>/ so the replay
# test keeps it fixed. Each driver runs in libFuzzer's fork mode and goes on
# after a fault, so it always runs the whole time; the last "#" line of its
# log (build-fuzz/findings/<driver>.log) gives the inputs tried and the time.
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTES=${1:-10}
JOBS=${2:-3}
shift $(( $# > 2 ? 2 : $# ))
DRIVERS=("$@")
# Every driver of tests/fuzz/ unless some are named.
[ ${#DRIVERS[@]} -eq 0 ] && mapfile -t DRIVERS < <(cd tests/fuzz && ls ./*_fuzz.cpp | sed 's|^\./||; s|_fuzz\.cpp$||')

scripts/setup.sh
if ! command -v clang++ >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends clang
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRALVO_FUZZ=ON \
  -DBRALVO_BUILD_BENCH=OFF >/dev/null
nice cmake --build build-fuzz -j"$JOBS" --target "${DRIVERS[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
# A leak at exit is not a fault of a reader; undefined behaviour is. A small
# quarantine keeps long runs in memory.
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ASAN_BASE=detect_leaks=0:quarantine_size_mb=32
# The sanitizer's fill of fresh memory is what turns a read of a member never
# set into a wrong pointer that shows. The drivers that open the main window
# allocate much per input and run about three times faster without it, so
# they go without, except FILL_DRIVER, which keeps the default fill and so
# checks the main window's start in every fuzzing process.
FILL_DRIVER=settings_startup
asan_options() {
  if [ "$1" != "$FILL_DRIVER" ] && grep -q 'fuzz::Finestra()' tests/fuzz/"$1"_fuzz.cpp; then
    echo "$ASAN_BASE:max_malloc_fill_size=0"
  else
    echo "$ASAN_BASE"
  fi
}
run() {
  local d=$1 work=build-fuzz/corpus/$1 found=build-fuzz/findings/$1
  mkdir -p "$work" "$found"
  cp -n tests/fuzz/corpus/"$d"/* "$work"/ 2>/dev/null || true
  ASAN_OPTIONS=$(asan_options "$d") nice -n 10 build-fuzz/tests/fuzz/fuzz_"$d" -max_total_time=$((MINUTES * 60)) -timeout=10 -rss_limit_mb=4096 \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -artifact_prefix="$found"/ "$work" > "$found.log" 2>&1 || true
  echo "$d: $(grep -E '^#[0-9]+' "$found.log" | tail -1)"
  ls "$found"
}
for d in "${DRIVERS[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n; done
  run "$d" &
done
wait
