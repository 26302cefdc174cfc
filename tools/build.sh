#!/usr/bin/env bash
# Configures and builds one build type into build/<type> (default Release):
# every target, or only the targets named after the type. The tests are
# part of the build unless VANTREL_TESTS=OFF (the demo's build, which needs
# no test packages). It builds on every core unless CMAKE_BUILD_PARALLEL_LEVEL
# gives the number of jobs.
#   bash tools/build.sh Release vantrel vantrel_siggen
#   CMAKE_BUILD_PARALLEL_LEVEL=4 bash tools/build.sh Release
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
type=${1:-Release}
shift $(($# > 0 ? 1 : 0))
dir="$here/build/${type,,}"
cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DVANTREL_TESTS="${VANTREL_TESTS:-ON}" >/dev/null
targets=()
(($# > 0)) && targets=(--target "$@")
cmake --build "$dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
