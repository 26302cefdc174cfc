#!/usr/bin/env bash
# Sets up, builds and runs every test: the thread sanitizer build of the
# threaded layers, then the Release build, then the address and
# undefined-behaviour sanitizer build.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$here/tools/setup.sh"
echo "== Tsan build and tests of the threaded layers" >&2
dir="$here/build/tsan"
cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Tsan >/dev/null
for layer in platform framework processor; do
  ninja -C "$dir" -t query "${layer}_tests" >/dev/null 2>&1 || continue
  cmake --build "$dir" -j "$(nproc)" --target "${layer}_tests"
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$dir/${layer}_tests" --gtest_brief=1
done
for type in Release Asan; do
  echo "== $type build and tests" >&2
  bash "$here/tools/build.sh" "$type"
  ctest --test-dir "$here/build/${type,,}" --output-on-failure -j "$(nproc)" --timeout 600
done
