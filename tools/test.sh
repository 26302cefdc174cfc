#!/usr/bin/env bash
# Sets up, builds and runs every test: the Release build, then the
# address/undefined-behaviour sanitizer build.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$here/tools/setup.sh"
for type in Release Asan; do
  echo "== $type build and tests" >&2
  bash "$here/tools/build.sh" "$type"
  ctest --test-dir "$here/build/${type,,}" --output-on-failure -j "$(nproc)" --timeout 600
done
