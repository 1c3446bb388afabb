#!/usr/bin/env bash
# Builds targets in the fuzzers' build (BRALVO_FUZZ: clang, every library
# instrumented with the address and undefined-behaviour sanitizers, the tests
# included), configuring it when missing; niced, three jobs at a time:
#   scripts/asan_build.sh <build folder> <target>...
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=$1
shift
if ! [ -f "$BUILD/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRALVO_FUZZ=ON \
    -DBRALVO_BUILD_BENCH=OFF >/dev/null
fi
nice cmake --build "$BUILD" -j3 --target "$@"
