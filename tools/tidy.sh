#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy (a function longer than 100
# lines) over the program's sources: every .cpp file outside tests/, fuzz/
# and the data tables (presets/, params/lists/), with the headers of the tree
# they include, using the compile commands of a build (build/release unless
# given), one file per job, VANTREL_TEST_JOBS jobs (the number of cores
# unless set).
#
# The functions that were longer when the limit came down to 100 lines are
# listed in tools/long_functions.txt, one a line: the file, the function (with
# its class, as the source names it; a second one of that name in the file
# with "#2") and its size in lines as clang-tidy counts them; a line starting
# with "#" is a comment. A listed function may shrink but not grow past its size; one
# that shrank is reported, so that its size can be lowered. A function over
# the limit that is not listed fails the run (split it along its headings),
# and so does a listed one that is no longer over the limit or is gone (take
# its entry out), so that the list stays true. Any other finding fails the
# run, as does a file clang-tidy cannot check. Each finding is printed once.
#
#   tools/tidy.sh [BUILD]          check
#   tools/tidy.sh --list [BUILD]   write tools/long_functions.txt anew from
#                                  this run's long functions (after merging
#                                  work that changed them; review the diff)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
write_list=0
if [[ ${1:-} == --list ]]; then
  write_list=1
  shift
fi
build=${1:-$here/build/release}
jobs=${VANTREL_TEST_JOBS:-$(nproc)}
list="$here/tools/long_functions.txt"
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

# One clang-tidy per file, its findings in <n>.out and its errors in <n>.err;
# within tools/test.sh, which bounds its heavy processes, each in a job slot.
slot=
[[ -z ${VANTREL_SLOTS:-} ]] || slot="$here/tools/job_slot.sh"
check_one() {
  local n=$1 file=$2
  ${slot:+"$slot"} clang-tidy -p "$build" --quiet --header-filter=".*" "$file" >"$work/$n.out" 2>"$work/$n.err" ||
    { echo "tidy: clang-tidy failed on $file:" && cat "$work/$n.err" "$work/$n.out"; } >"$work/$n.failed"
}
export -f check_one
export build work slot
for i in "${!files[@]}"; do printf '%s\0%s\0' "$i" "${files[$i]}"; done |
  xargs -0 -n 2 -P "$jobs" bash -c 'check_one "$@"' _

failed=0
for f in "$work"/*.failed; do
  [[ -e $f ]] || continue
  cat "$f" >&2
  failed=1
done
# A finding in a header comes once from every file that includes it: each
# warning once; none in the excluded folders' headers. A function over the
# line limit and over no other limit goes to `long` as "file function lines"
# (its class taken from the source line that names it, a second function of
# the same name in one file as "name#2"); every other finding goes to
# `findings` with its notes, without the source lines.
cat "$work"/*.out 2>/dev/null |
  awk -v root="$here/" -v findings="$work/findings" '
    function flush() {
      if (kind == "long" && other == 0 && size != "") {
        key = file " " name
        if (++named[key] > 1) key = key "#" named[key]
        long[key] = size
      } else if (kind != "") {
        printf "%s", text >findings
        count++
      }
      kind = ""
    }
    / warning: / {
      flush()
      if (index($0, root) != 1 || ($0 in seen)) next
      seen[$0] = 1
      line = substr($0, length(root) + 1)
      if (line ~ /^(tests|fuzz|presets|params\/lists)\//) next
      text = line "\n"
      file = line
      sub(/:.*/, "", file)
      split(line, at, ":")
      column = at[3] + 0
      kind = "other"
      if (line ~ /warning: function .* exceeds recommended size\/complexity thresholds \[readability-function-size\]$/) {
        kind = "long"
        name = line
        sub(/^.* warning: function \047/, "", name)
        sub(/\047 exceeds .*$/, "", name)
        # The source line: the class before the name.
        if ((getline source) > 0) {
          before = substr(source, 1, column - 1)
          if (match(before, /[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*::$/))
            name = substr(before, RSTART, RLENGTH) name
        }
        size = ""
        other = 0
      }
      next
    }
    / note: / && kind != "" {
      if (index($0, root) == 1) $0 = substr($0, length(root) + 1)
      text = text $0 "\n"
      if (kind == "long") {
        if ($0 ~ / note: [0-9]+ lines including whitespace and comments \(threshold [0-9]+\)$/) {
          size = $0
          sub(/^.* note: /, "", size)
          sub(/ .*/, "", size)
        } else {
          other = 1
        }
      }
    }
    END {
      flush()
      for (key in long) print key, long[key]
      print count + 0 >"/dev/stderr"
    }' 2>"$work/count" | sort >"$work/long"
findings=$(cat "$work/count")
[[ -f $work/findings ]] && cat "$work/findings"

if ((write_list)); then
  {
    sed -n '/^#/p' "$list" 2>/dev/null || true
    cat "$work/long"
  } >"$work/list"
  mv "$work/list" "$list"
  echo "tidy: ${#files[@]} files; $(wc -l <"$work/long") functions over the limit listed in ${list#"$here/"}"
else
  # The long functions against the list.
  awk -v list="${list#"$here/"}" '
    BEGIN {
      while ((getline entry <list) > 0) {
        n = split(entry, part, " ")
        if (n == 3 && part[1] !~ /^#/) listed[part[1] " " part[2]] = part[3]
      }
    }
    {
      key = $1 " " $2
      if (!(key in listed)) {
        print $1 ": " $2 " is " $3 " lines, over the limit, and not in " list ": split it"
        bad++
      } else if ($3 > listed[key]) {
        print $1 ": " $2 " grew to " $3 " lines, past its " listed[key] " in " list ": shrink it"
        bad++
      } else if ($3 < listed[key]) {
        print $1 ": " $2 " shrank to " $3 " lines from " listed[key] ": lower its size in " list
      }
      delete listed[key]
    }
    END {
      for (key in listed) {
        split(key, part, " ")
        print part[1] ": " part[2] " is no longer over the limit (or is gone): take it out of " list
        bad++
      }
      exit (bad > 0)
    }' "$work/long" >"$work/against" || failed=1
  sort "$work/against"
  echo "tidy: ${#files[@]} files, $(wc -l <"$work/long") functions over the limit, $findings other findings"
fi
if ((findings > 0)); then
  failed=1
fi
if ((failed)); then
  echo "tidy: failed"
fi
exit "$failed"
