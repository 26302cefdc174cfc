#!/usr/bin/env bash
# Configures and builds one build type into build/<type> (default Release):
# every target, or only the targets named after the type.
#   bash tools/build.sh Release vantrel vantrel_siggen
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
type=${1:-Release}
shift $(($# > 0 ? 1 : 0))
dir="$here/build/${type,,}"
cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
targets=()
(($# > 0)) && targets=(--target "$@")
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
