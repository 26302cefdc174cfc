#!/usr/bin/env bash
# Runs the tests of a build with ctest and, when some fail, those once more,
# one at a time (the second run of the Release tests in tools/test.sh). A
# test that fails again fails the run. A test that passes only on its second
# run is forgiven when the list of known flaky tests names it, and fails the
# run when it does not: a test that fails beside the others and passes alone
# may be a race that shows under load, which a second run must not hide.
# A listed test that passed on its first run is reported, so that its entry
# can be taken out once it is mended.
#
# The list (tools/flaky_tests.txt in tools/test.sh) holds one test a line:
# its CTest name, then why it is known to fail at times; text after a "#"
# is a comment. An entry without its reason fails the run.
#
# What the second run did goes to REPORT (created only when there is
# something to report), one test a line, and to standard output.
#
# usage: tools/second_run.sh BUILD LIST REPORT [CTEST ARGUMENTS...]
# (the arguments go to both runs; the second adds --rerun-failed -j 1)
set -uo pipefail
if (($# < 3)); then
  echo "usage: $0 BUILD LIST REPORT [CTEST ARGUMENTS...]" >&2
  exit 2
fi
build=$1 list=$2 report=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -f "$report"

# The list: name and reason, tab-separated, in $work/listed.
if [[ -f $list ]]; then
  sed 's/#.*//' "$list" | awk -v list="$list" '
    NF == 0 { next }
    NF == 1 { print list ": " $1 " has no reason: say why it is known to fail at times" >"/dev/stderr"; bad = 1; next }
    { name = $1; sub(/^[ \t]*[^ \t]+[ \t]+/, ""); sub(/[ \t]+$/, ""); print name "\t" $0 }
    END { exit bad }' >"$work/listed" || exit 1
else
  : >"$work/listed"
fi
note() { echo "$1" >>"$report" && echo "== second run: $1"; }
reason_of() { awk -F'\t' -v name="$1" '$1 == name { print $2; exit }' "$work/listed"; }

failed="$build/Testing/Temporary/LastTestsFailed.log"
rm -f "$failed"
rc=0
ctest --test-dir "$build" "$@" | tee "$work/first" || rc=$?
# The tests that passed on their first run, one a line.
sed -n 's/^.* Test *#[0-9]*: \([^ ]*\) [ .]*Passed .*$/\1/p' "$work/first" | sort -u >"$work/passed"
while IFS=$'\t' read -r name _; do
  if grep -qxF -- "$name" "$work/passed"; then
    note "$name passed on its first run, though listed as flaky in $list: take its entry out once it keeps passing"
  fi
done <"$work/listed"
((rc == 0)) && exit 0

if [[ ! -s $failed ]]; then
  echo "second run: ctest failed, and no test is named as failed"
  exit 1
fi
cp "$failed" "$work/failed"
echo "== second run: the tests that failed, once more, one at a time"
# The tests that failed on the second run too (none when it passed).
: >"$work/again"
rc=0
ctest --test-dir "$build" "$@" --rerun-failed -j 1 || { rc=1 && sed 's/^[0-9]*://' "$failed" >"$work/again"; }
((rc == 0)) || [[ -s $work/again ]] || echo "second run: ctest failed, and no test is named as failed"
while IFS= read -r line; do
  name=${line#*:}
  reason=$(reason_of "$name")
  if grep -qxF -- "$name" "$work/again"; then
    note "$name failed on its first run and on its second"
  elif [[ -n $reason ]]; then
    note "$name failed on its first run and passed on its second: forgiven, as a known flaky test ($reason)"
  else
    note "$name failed on its first run and passed on its second, and $list does not list it as flaky: mend it (this fails the run)"
    rc=1
  fi
done <"$work/failed"
exit "$rc"
