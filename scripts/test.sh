#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (the benchmarks too, and the one against TA-Lib where npm is found to fetch it; the fuzz
# target of the history page's reading where clang and its libFuzzer are found) and runs
# every test runner, a brief round of every benchmark and the fuzz target's corpus with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
talib=OFF
if command -v npm >/dev/null 2>&1; then
  talib=ON
fi
# clang with libFuzzer (Debian's libclang-rt-14-dev): a fuzz target of its sanitizers builds.
fuzz=OFF
if command -v clang++ >/dev/null 2>&1; then
  probe=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$probe/t.cpp"
  if clang++ -fsanitize=fuzzer,address,undefined "$probe/t.cpp" -o "$probe/t" >/dev/null 2>&1; then
    fuzz=ON
  fi
  rm -rf "$probe"
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_WERROR=ON \
  -DKV_BUILD_BENCH=ON -DKV_BENCH_TALIB="$talib" -DKV_FUZZ="$fuzz" >/dev/null
cmake --build build-asan
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
