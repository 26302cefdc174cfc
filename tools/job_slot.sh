#!/usr/bin/env bash
# Runs a command in one of the job slots of tools/test.sh, so that the
# script's builds, tests and checks together never run more heavy processes
# than its job count. The script makes VANTREL_SLOTS, a folder with a named
# pipe, tokens, that holds one byte for each free slot, and runs every
# compile, link, test program, clang-tidy, clang-format batch and fuzz
# harness through this. It waits for a byte (a free slot), locks a file of
# its own and then becomes the command: the lock is held on an open file
# that the command (and whatever it starts) inherits, and a keeper in a
# session of its own gives the byte back once the lock is free, so the slot
# is freed whenever the command ends, however it ends (a test killed at its
# hang limit included), and a hang limit or a signal reaches the command
# itself. Without VANTREL_SLOTS (a build or a ctest run by hand in a folder
# that the script configured) it runs the command at once.
#
# usage: tools/job_slot.sh COMMAND [ARGUMENTS...]
set -euo pipefail
if (($# == 0)); then
  echo "usage: $0 COMMAND [ARGUMENTS...]" >&2
  exit 2
fi
[[ -n ${VANTREL_SLOTS:-} && -p ${VANTREL_SLOTS:-}/tokens ]] || exec "$@"
# A test program listing its tests (as ctest asks each one before its tests
# run, within a time limit of its own) is no heavy process: it runs at once.
for argument in "$@"; do
  [[ $argument != --gtest_list_tests ]] || exec "$@"
done
tokens="$VANTREL_SLOTS/tokens"
exec {free}<>"$tokens"
read -r -n 1 -u "$free" _
held="$VANTREL_SLOTS/job.$$"
exec {lock}>"$held"
flock "$lock"
# The keeper: once the command and all it started have ended (the lock is
# free), the slot's byte goes back. Its own session keeps it out of the
# signals that a hang limit sends the command's process group.
setsid -f bash -c 'lock=$1 free=$2
  exec {lock}>&- {free}>&- </dev/null >/dev/null 2>&1
  flock "$3" true
  rm -f "$3"
  printf x 1<>"$4"' _ "$lock" "$free" "$held" "$tokens"
exec {free}>&-
# What the command starts runs in its slot: none takes another.
unset VANTREL_SLOTS
exec "$@"
