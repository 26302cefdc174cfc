#!/usr/bin/env bash
# Checks that the C++ sources keep the house format (.clang-format): every
# .cpp and .h file of the tree (build folders and dot folders aside) but
# those listed in tools/format_exceptions.txt, which were written before
# the check and are brought into the format as they are next reworked (a
# file leaves the list once it conforms). Prints the files that differ and
# fails when there are any; `tools/format.sh --fix` reformats them instead.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
fix=0
[[ ${1:-} == --fix ]] && fix=1
mapfile -t files < <(find . \( -name '*.cpp' -o -name '*.h' \) -not -path './build*' -not -path './.*' |
  sed 's|^\./||' | sort | grep -vxF -f <(grep -v '^#' tools/format_exceptions.txt))
if ((fix)); then
  clang-format -i "${files[@]}"
  exit 0
fi
# Sixteen files a job; within tools/test.sh, which bounds its heavy
# processes, each job in a job slot.
slot=()
[[ -z ${VANTREL_SLOTS:-} ]] || slot=("$here/tools/job_slot.sh")
mapfile -t failed < <(printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "${VANTREL_TEST_JOBS:-$(nproc)}" \
  "${slot[@]}" sh -c 'for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' _ | sort)
if ((${#failed[@]})); then
  echo "format: ${#failed[@]} file(s) differ from .clang-format (tools/format.sh --fix reformats them):" >&2
  printf '  %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "format: ${#files[@]} files keep the house format"
