#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy (a function longer than 150
# lines) over the program's sources: every .cpp file outside tests/, fuzz/
# and the data tables (presets/, params/lists/), with the headers of the tree
# they include, using the compile commands of a build (build/release unless
# given), one file per job, VANTREL_TEST_JOBS jobs (the number of cores
# unless set).
# Each finding is printed once, and any finding fails the run, as does a
# file clang-tidy cannot check.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build/release}
jobs=${VANTREL_TEST_JOBS:-$(nproc)}
if [[ ! -f $build/compile_commands.json ]]; then
  echo "tidy: no $build/compile_commands.json (configure that build first)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$here"
mapfile -t files < <(find . -name '*.cpp' -not -path './build*' -not -path './.*' \
  -not -path './tests/*' -not -path './fuzz/*' -not -path './presets/*' \
  -not -path './params/lists/*' | sed 's|^\./||' | sort)

# One clang-tidy per file, its findings in <n>.out and its errors in <n>.err.
check_one() {
  local n=$1 file=$2
  clang-tidy -p "$build" --quiet --header-filter=".*" "$file" >"$work/$n.out" 2>"$work/$n.err" ||
    { echo "tidy: clang-tidy failed on $file:" && cat "$work/$n.err" "$work/$n.out"; } >"$work/$n.failed"
}
export -f check_one
export build work
for i in "${!files[@]}"; do printf '%s\0%s\0' "$i" "${files[$i]}"; done |
  xargs -0 -n 2 -P "$jobs" bash -c 'check_one "$@"' _

failed=0
for f in "$work"/*.failed; do
  [[ -e $f ]] || continue
  cat "$f" >&2
  failed=1
done
# A finding in a header comes once from every file that includes it: each
# warning with its notes, once, without the source lines; none in the
# excluded folders' headers.
cat "$work"/*.out 2>/dev/null |
  awk -v root="$here/" '
    / warning: / {
      keep = index($0, root) == 1 && !($0 in seen)
      seen[$0] = 1
      if (keep) {
        $0 = substr($0, length(root) + 1)
        if ($0 ~ /^(tests|fuzz|presets|params\/lists)\//) keep = 0; else count++
      }
    }
    / note: / && index($0, root) == 1 { $0 = substr($0, length(root) + 1) }
    / (warning|note): / && keep { print }
    END { print count + 0 >"/dev/stderr" }' >"$work/findings" 2>"$work/count"
findings=$(cat "$work/count")
cat "$work/findings"
echo "tidy: ${#files[@]} files, $findings findings"
if ((findings > 0)); then
  echo "tidy: failed"
  failed=1
fi
exit "$failed"
