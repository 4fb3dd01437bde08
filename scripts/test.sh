#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (the benchmarks too, and the one against TA-Lib where npm is found to fetch it) and runs
# every test runner and a brief round of every benchmark with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
talib=OFF
if command -v npm >/dev/null 2>&1; then
  talib=ON
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_WERROR=ON \
  -DKV_BUILD_BENCH=ON -DKV_BENCH_TALIB="$talib" >/dev/null
cmake --build build-asan
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
