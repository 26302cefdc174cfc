#!/usr/bin/env bash
# Sets up, builds and runs every test: the thread sanitizer build of the
# threaded layers, then the Release build, then the address and
# undefined-behaviour sanitizer build, then a bounded run of each fuzz
# harness (VANTREL_FUZZ_SECONDS each, 30 unless set).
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

echo "== Fuzz build and bounded runs of the input readers' harnesses" >&2
dir="$here/build/fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Fuzz >/dev/null
cmake --build "$dir" -j "$(nproc)" --target fuzz_wav_header fuzz_settings_file
seconds=${VANTREL_FUZZ_SECONDS:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for harness in wav_header settings_file; do
  mkdir -p "$work/$harness"
  # New inputs go to the scratch corpus (the first folder); the seeds of the
  # repository are only read.
  if ! "$dir/fuzz_$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$work/$harness-" "$work/$harness" "$here/fuzz/corpus/$harness" 2>"$work/$harness.log"; then
    tail -n 60 "$work/$harness.log" >&2
    kept="$here/build/fuzz-failures"
    mkdir -p "$kept"
    cp "$work/$harness"-* "$kept/" 2>/dev/null || true
    echo "fuzz: $harness found an input that fails (kept in $kept); make it a regression case" >&2
    exit 1
  fi
  grep -E "^Done [0-9]+ runs" "$work/$harness.log" | sed "s/^/fuzz $harness: /" >&2 || true
done
