#!/usr/bin/env bash
# Sets up, builds and runs every test, in four builds, each building only
# what its tests run:
#   asan     the address and undefined-behaviour sanitizer build of the
#            program and every test program, and their tests (but for two
#            long measuring groups, see asan_tests);
#   tsan     the thread sanitizer build of the threaded layers' test
#            programs (platform, framework, chain, processor), and their tests;
#   release  the Release build of everything (program, benchmark, signal
#            generator, test programs), and all tests (the program and
#            preset tests once, in their shuffled runs, see release_tests);
#   fuzz     the clang fuzz build of the input readers' harnesses, and a
#            bounded run of each (VANTREL_FUZZ_SECONDS each, 30 unless set).
# Every build treats compiler warnings as errors. Once the Release build is
# built, clang-tidy checks the program's sources with its compile commands
# beside the Release tests (tools/tidy.sh: a function over 100 lines fails
# the run, but for those of tools/long_functions.txt, which may only
# shrink), and tools/format.sh checks the house format (.clang-format).
# From the start, beside the builds, tools/layer_check.py checks that no
# file includes a header of a layer above its own, and that app/ and bench/
# reach the engine only through its door (the `layers` phase).
# Two lanes run side by side: the address sanitizer build with its tests
# (the longest), and the other three builds one after another, each build's
# tests starting as soon as it is built while the next one builds.
# VANTREL_TEST_JOBS (the number of cores unless set) bounds the heavy
# processes of all of them together: every compile and link, test program,
# shuffled run, clang-tidy, clang-format batch, fuzz harness and the layer
# check runs in one of that many job slots (tools/job_slot.sh), whichever
# phase it belongs to, so a phase takes the cores that the others leave.
# Each phase says on the console when it starts and ends, and while phases
# run a line says every minute which are still running and how far their
# tests or build steps are (after the Release tests' ctest run, their second
# run and their shuffled runs); its output goes to build/logs/<phase>.log
# and is printed when all are done, with the time every phase took; any
# failure fails the whole run.
# Everything the run makes outside build/ (the slots, the fuzz corpora, the
# temporary folders of the tests and tools: TMPDIR points into it) is in one
# temporary folder, removed at the end. A stop (SIGINT, SIGTERM, SIGHUP, as a
# timeout sends) ends every process the run started, removes that folder,
# says which phases passed, failed or were not finished, and exits with
# 128 + the signal's number.
set -euo pipefail
# Every process of the run carries VANTREL_TEST_RUN in the environment it
# started with, ending in this script's process number (a run started by
# one of the run's tests adds its own), so that a stop finds them all,
# those that left their process group included.
if [[ ${VANTREL_TEST_RUN:-} != *"$$" ]]; then
  exec env VANTREL_TEST_RUN="${VANTREL_TEST_RUN:+$VANTREL_TEST_RUN }$$" bash "${BASH_SOURCE[0]}" "$@"
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
width=${VANTREL_TEST_JOBS:-$(nproc)}
if ! [[ $width =~ ^[1-9][0-9]*$ ]]; then
  echo "test: VANTREL_TEST_JOBS must be a whole number of jobs, 1 or more (not \"$width\")" >&2
  exit 2
fi
logs="$here/build/logs"
start=$(date +%s)
threaded_layers=(platform framework chain processor)
# Every phase, in the order their logs and times are printed.
phases=(layers tsan-build tsan-tests release-build release-tests tidy format asan-build asan-tests fuzz-build fuzz-runs)

# The sanitizers' reports need only line tables (-g1), which compile faster.
# Every compile and link takes a job slot (before a compiler launcher of the
# environment, such as ccache), and so does every test program that ctest
# starts (cmake's emulator of a test program, which runs it as it is when
# the build is used without this script). Further arguments go to cmake.
configure() {
  local dir=$1 type=$2
  shift 2
  ${compiler:+env CC=clang CXX=clang++} cmake -S "$here" -B "$here/build/$dir" -G Ninja \
    -DCMAKE_BUILD_TYPE="$type" -DVANTREL_SANITIZER_DEBUG_INFO=-g1 -DVANTREL_WERROR=ON \
    -DCMAKE_C_COMPILER_LAUNCHER="$slot${CMAKE_C_COMPILER_LAUNCHER:+;$CMAKE_C_COMPILER_LAUNCHER}" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$slot${CMAKE_CXX_COMPILER_LAUNCHER:+;$CMAKE_CXX_COMPILER_LAUNCHER}" \
    -DCMAKE_C_LINKER_LAUNCHER="$slot" -DCMAKE_CXX_LINKER_LAUNCHER="$slot" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$slot" -DVANTREL_TESTS=ON "$@" >/dev/null
}

# Runs one phase, in a process of its own so that its processor time is its
# own, with its output in its log; when it started goes to <phase>.started,
# and its exit status, when it ended (seconds from the start), and its wall,
# user and system seconds to <phase>.status. It says on the console when it
# starts and when it ends.
phase() {
  local name=$1
  shift
  (
    rc=0
    TIMEFORMAT="%R %U %S"
    # No phase starts once a stop has begun: a Ctrl-C reaches the whole
    # process group, a build ends on it and its lane would go on to the
    # next phase. The stop marks itself under the same lock before it says
    # so on the console (see stop).
    exec {lock}>"$run_tmp/stop.lock"
    flock "$lock"
    [[ ! -e $run_tmp/stopping ]] || exit 1
    date +%s >"$logs/$name.started"
    echo "== $name: started at $(($(date +%s) - start)) s" >&2
    exec {lock}>&-
    { time "$@" >"$logs/$name.log" 2>&1; } 2>"$logs/$name.time" || rc=$?
    local ended wall
    ended=$(($(date +%s) - start))
    wall=$(tail -n 1 "$logs/$name.time")
    echo "$rc $ended $wall" >"$logs/$name.status"
    echo "== $name: $([[ $rc == 0 ]] && echo passed || echo "FAILED (exit status $rc)") at $ended s, after ${wall%% *} s" >&2
    exit "$rc"
  )
}

ctest_in() {
  local dir=$1
  shift
  ctest --test-dir "$here/build/$dir" --output-on-failure --timeout 600 "$@"
}
# The sanitizers run the tests several times slower, so their hang limit is
# longer than the Release build's 300 s (a loaded machine took the longest
# address sanitizer test, twelve FM runs, past 300 s).
asan_build() {
  configure asan Asan -DVANTREL_TEST_TIMEOUT=900 &&
    cmake --build "$here/build/asan" -j "$width" --target test_programs
}
# The catalogue walk (the program run twice for each of the 244 preset rows),
# the FM rows on a real recording (under the same EveryRow/ name) and the
# block-rate sideband measurements (long tones through every
# per-block stage) took half the address sanitizer lane's processor time,
# and the preset groups' audio rows (a loud and a quiet programme through
# each preset) half of the rest. The Release build runs them all; under the
# sanitizer the stages run in the stage and chain tests, preset bodies in
# the round trips, and the first audio row of each preset group.
asan_tests() {
  local audio=LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport
  local later_rows
  later_rows=$(ctest --test-dir "$here/build/asan" -N | sed -n "s/^ *Test *#[0-9]*: \([^ ]*[.]$audio\/[^ ]*\).*/\1/p" |
    awk -F. 'seen[$1]++' | sed 's/[.]/[.]/g' | paste -sd'|')
  # The composite clip's chain-and-worker tables (the same composite on
  # every chain count, worker setting and split, 200-400 s each under the
  # sanitizer) repeat runs whose code the other composite tests take
  # through the sanitizer once; they run in Release (and the threaded
  # layers under TSan).
  local identity='FmCompositeClip[.](SplitClipsGiveTheSameBytesOnEveryChainAndWorkerCount|ChainsAndWorkersWriteTheSameComposite|ChainCountsAgreeWhereTheBassPassFollowsTheSoftSeries)$'
  # The loudness passes' table (a programme through the default preset at
  # three thread counts per row) runs in Release; the passes' code goes
  # through the sanitizer in the other loudness tests. So do the FM clipper
  # settings' runs (every setting at four CPU-thread counts, about two
  # minutes an input in Release).
  identity+='|Inputs/FmClipperSettings[.]'
  # The clock-time table (the FM tool run sixty times, over latencies,
  # presets, rates and start seconds, six minutes under the sanitizer) runs
  # in Release; the clock's code goes through the sanitizer in the other FM
  # tool tests.
  identity+='|FmTapRun[.]TheClockTimeGroupBeginsAtItsMinutesEdge$'
  # So does the table of the first texts on air (the FM tool run sixteen
  # times at once over four rates, some 40 s of processor time in Release,
  # inputs of up to 9 s): the scheduler's start on air goes through the
  # sanitizer in its own table of the mpx tests and in the other FM tool
  # tests with RDS.
  identity+='|FmTapRun[.]TheFirstPsAndRadioTextOnAirAreWholeAtEveryRate$'
  # So do the tables of what the console tells of the RDS texts and of a
  # zone between half hours (the program and the FM tool run some thirty
  # times each, 35-45 s under the sanitizer): the code that forms those
  # lines goes through the sanitizer in the other FM tool and RDS tests.
  identity+='|FmTapRun[.]TheLoadTellsWhatTheRdsTextsSendUnlikeTheSettings$'
  identity+='|RdsClockRun[.]AZoneBetweenHalfHoursIsToldOnceWithTheOffsetSent$'
  # And the table of files the shell emptied (both programs run some 470
  # times over the names, roles and openings, 23 s in Release four at a
  # time): the refusals' code goes through the sanitizer in the other rows
  # of lost or corrupted audio.
  identity+='|LostOrCorruptedAudio[.]AFileTheShellEmptiedIsToldInEveryRoleUnderEveryName$'
  # So does the table of settings files the shell emptied (both programs
  # run some 150 times, each building its processing objects before the
  # refusal, a minute under the sanitizer, 14 s in Release): the refusal's
  # few lines call what the other shell-stream rows take through the
  # sanitizer.
  identity+='|ShellStreams[.]ASettingsFileTheShellEmptiedIsRefusedUnderEveryName$'
  # And the table of RIFF sizes (three programs run some 580 times over
  # inputs, outputs, sizes and trailers, about a minute in Release four at a
  # time): the header's code goes through the sanitizer in the other audio
  # stream tests.
  identity+='|AudioRun[.]EveryRiffSizeIsWrittenAsTheOutputsTrueSizeWhereItCanBeKnown$'
  # A smaller quarantine of freed memory (64 MB, not 256) halves the system
  # time the many short program runs spend on fresh pages.
  ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64} \
    ctest_in asan -j "$width" -E "^(EveryRow/|Recording/R128Recording[.]|BlockRateRun[.]|${identity}${later_rows:+|(${later_rows})( |\$)})"
}

tsan_build() {
  configure tsan Tsan -DVANTREL_TEST_TIMEOUT=900 || return
  local targets=()
  for layer in "${threaded_layers[@]}"; do
    if ninja -C "$here/build/tsan" -t query "${layer}_tests" >/dev/null 2>&1; then targets+=("${layer}_tests"); fi
  done
  cmake --build "$here/build/tsan" -j "$width" --target "${targets[@]}"
}
tsan_tests() {
  local IFS='|'
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest_in tsan -j "$width" -L "^(${threaded_layers[*]})\$"
}

# The Release tests' hang limit is 600 s: on a host loaded by other runs the
# longest of them (the block-rate measurements) went past 300 s.
release_build() {
  configure release Release -DVANTREL_TEST_TIMEOUT=600 &&
    cmake --build "$here/build/release" -j "$width"
}
# The tests that only run the program itself and take most of the time (the
# catalogue walk, the block-rate measurements, the preset groups' audio rows)
# hold nothing in the test's process: they run once per case and not in the
# shuffled runs. As a test filter, and as a pattern of their CTest names.
per_case_only_filter='EveryRow/*:BlockRateRun.*:*.LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport/*'
per_case_only_names='^(EveryRow/|BlockRateRun[.])|[.]LoudAndQuietProgrammesStayBelowFullScaleAndMatchTheExport/'
# The program tests and the preset tests
# (which mostly start the program as a child) run once per case under the
# address sanitizer, and in Release once, in their shuffled runs (below),
# rather than a second time per case there: that second run took over a third of
# the Release tests' time. What the shuffled runs leave out runs per case.
# The shuffled runs are the only Release run of those tests, so they run
# even when the tests before them failed (a test that failed twice, or
# passed only on its second run and is not listed as flaky): that failure
# says nothing of them, and a run that left them out would show its
# failures one round at a time. The log ends by saying which part failed.
release_tests() {
  local shuffled rc=0
  shuffled=$(ctest --test-dir "$here/build/release" -N -L '^(app|presets)$' |
    sed -n 's/^ *Test *#[0-9]*: \([^ ]*\).*/\1/p' | shuffled_pattern) ||
    { echo "release tests: the program and preset tests could not be listed; no test ran" && return 1; }
  [[ -n $shuffled ]] || { echo "release tests: no program or preset tests found; no test ran" && return 1; }
  if ! second_run release -j "$width" -E "^(${shuffled})"; then
    rc=1
    echo "release tests: the tests outside the shuffled runs failed (see their second run above);" \
      "the shuffled runs follow all the same"
  fi
  if ! release_shuffled; then
    rc=1
    echo "release tests: the shuffled runs failed"
  fi
  return "$rc"
}
# ctest_in, and when tests fail, those tests once more, one at a time
# (tools/second_run.sh): a test that fails again fails the phase, and so does
# one that passes only there unless tools/flaky_tests.txt lists it as known
# to fail at times, with why. What the second run did, and the listed tests
# that passed on their first run, go to build/logs/<dir>.second-run.txt,
# which the end of the run prints.
second_run() {
  local dir=$1
  shift
  bash "$here/tools/second_run.sh" "$here/build/$dir" "$here/tools/flaky_tests.txt" \
    "$logs/$dir.second-run.txt" --output-on-failure --timeout 600 "$@"
}
# The CTest names (one a line) that the shuffled runs take, as a pattern: a
# suite whose every test they take by its suite, the others one by one.
shuffled_pattern() {
  awk -v only="$per_case_only_names" '
    { suite = $0; sub(/[.].*/, "", suite); all[suite]++
      if ($0 ~ only) { kept[suite]++ } else { taken[suite] = taken[suite] " " $0 } }
    END {
      for (suite in all) {
        if (!(suite in kept)) { print suite "." ; continue }
        n = split(taken[suite], names, " ")
        for (i = 1; i <= n; i++) print names[i] "( |$)"
      }
    }' | sed 's/[.]/[.]/g' | paste -sd'|'
}
# Each test program also runs once whole, in one process with its tests in
# a shuffled order (a fresh seed each run, printed in its log), so that no
# test passes or fails by what ran before it in the same process; but for
# the tests that run per case only (above).
# The program tests (app_tests, which mostly start the program as a child)
# and the preset tests (every body stepped) take minutes in one process, so
# they run in sixteen shards of their own, each one process with its share
# shuffled, but for the longest program tests, which run one to a process
# (below). A run that outlasts the hang limit (900 s) fails.
release_shuffled() {
  local skip="-$per_case_only_filter"
  local shards=16 runs=() program i name alone=0
  # A run: the program, its shard and shard count, its test filter, and the
  # tag its log is named by.
  while IFS= read -r program; do
    if [[ ${program##*/} == app_tests ]]; then
      for ((i = 0; i < shards; i++)); do runs+=("$program $i $shards $skip:$alone_filter $i"); done
      while IFS= read -r name; do
        runs+=("$program 0 1 $name alone$((alone++))")
      done < <(tests_named "$program" "$alone_filter")
    elif [[ ${program##*/} == presets_tests ]]; then
      for ((i = 0; i < shards; i++)); do runs+=("$program $i $shards $skip $i"); done
    else
      runs+=("$program 0 1 $skip 0")
    fi
  done < <(find "$here/build/release" -maxdepth 1 -name '*_tests' -type f -executable | sort)
  ((alone > 0)) || { echo "shuffled: the long program tests were not found" && return 1; }
  # How many runs there are, and a line as each one ends: the progress line
  # counts them (how_far).
  echo "shuffled runs: ${#runs[@]}"
  printf '%s\n' "${runs[@]}" |
    slot=$slot xargs -P "$width" -L 1 sh -c 'cd "${1%/*}" && log="$1.shuffled.$5.log" &&
      GTEST_SHARD_INDEX=$2 GTEST_TOTAL_SHARDS=$3 timeout -k 10 900 "$slot" "$1" --gtest_shuffle \
        --gtest_random_seed=0 --gtest_filter="$4" >"$log" 2>&1 ||
      { tail -n 40 "$log"; echo "shuffled: $1 (shard $2 of $3, $4) failed or hung (log: $log)"; exit 1; }
      echo "shuffled: ${1##*/} (shard $2 of $3, $5) passed"' _
}
# The program tests that take one to two and a half minutes each (the FM
# clipper settings on each input, the composite clip tables, the loudness
# passes on the recording): each runs in a process of its own, so that no
# shard holds several of them and waits for them one after another.
alone_filter='Inputs/FmClipperSettings.*:FmCompositeClip.*:Recording/R128Recording.*'
# The full names of the tests of a test program that a filter takes, one a
# line.
tests_named() {
  "$1" --gtest_list_tests --gtest_filter="$2" |
    awk '/^[^ ]/ { suite = $1; next } /^  / { print suite $1 }'
}
tidy() { VANTREL_TEST_JOBS=$width bash "$here/tools/tidy.sh" "$here/build/release"; }
# The include direction: no file includes a header of a layer the README's
# Layout table lists after its own, and app/ and bench/ include of the engine
# only its door (tools/layer_check.py). It needs no build.
layers() { "$slot" python3 "$here/tools/layer_check.py" "$here"; }
format() { VANTREL_TEST_JOBS=$width bash "$here/tools/format.sh"; }

fuzz_build() {
  compiler=clang configure fuzz Fuzz &&
    cmake --build "$here/build/fuzz" -j "$width" --target fuzz_wav_header fuzz_settings_file fuzz_settings_values
}
fuzz_run() {
  local harness=$1 seeds=${2:-$1} seconds=${VANTREL_FUZZ_SECONDS:-30}
  local work="$scratch/$harness"
  mkdir -p "$work/corpus"
  # New inputs go to the scratch corpus (the first folder); the seeds of the
  # repository are only read.
  if ! "$slot" "$here/build/fuzz/fuzz_$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$work/$harness-" "$work/corpus" "$here/fuzz/corpus/$seeds" 2>"$work/log"; then
    tail -n 60 "$work/log"
    local kept="$here/build/fuzz-failures"
    mkdir -p "$kept"
    cp "$work/$harness"-* "$kept/" 2>/dev/null || true
    echo "fuzz: $harness found an input that fails (kept in $kept); make it a regression case"
    return 1
  fi
  grep -E "^Done [0-9]+ runs" "$work/log" | sed "s/^/fuzz $harness: /" || true
}
# The harnesses run side by side, a job slot each; the settings values start
# from the settings files' seeds.
fuzz_runs() {
  local pids=() rc=0
  fuzz_run wav_header &
  pids+=($!)
  fuzz_run settings_file &
  pids+=($!)
  fuzz_run settings_values settings_file &
  pids+=($!)
  for p in "${pids[@]}"; do wait "$p" || rc=1; done
  return "$rc"
}
# Every process of the run but this script (found by VANTREL_TEST_RUN in
# the environment it started with) into the array pids: what is left to end.
# The look runs in this script's process, so that it finds no helper of its
# own.
run_processes() {
  local list="$run_tmp/processes" file files
  env -u VANTREL_TEST_RUN grep -lszE "^VANTREL_TEST_RUN=(.* )?$$( .*)?\$" /proc/[0-9]*/environ >"$list" || true
  mapfile -t files <"$list"
  pids=()
  for file in "${files[@]}"; do
    file=${file#/proc/}
    file=${file%/environ}
    [[ $file == "$$" ]] || pids+=("$file")
  done
}
# Ends every process of the run but this script: SIGTERM, and SIGKILL to
# those still there after ten seconds, until none is left (a phase that was
# starting a process when the first signal came is ended in the next round).
end_run_processes() {
  local round signal=TERM
  for ((round = 0; ; round++)); do
    run_processes
    ((${#pids[@]})) || return 0
    ((round < 50)) || signal=KILL
    kill -s "$signal" "${pids[@]}" 2>/dev/null || true
    sleep 0.2
  done
}

# While phases run, every minute a line names each running phase, how long
# it has run, and how far its build (ninja's steps) or its tests (ctest's
# count) are.
progress() {
  local name now began parts
  while sleep 60 >/dev/null 2>&1; do
    now=$(date +%s)
    parts=()
    for name in "${phases[@]}"; do
      [[ -f $logs/$name.started && ! -f $logs/$name.status ]] || continue
      began=$(<"$logs/$name.started")
      parts+=("$name ($((now - began)) s$(how_far "$logs/$name.log"))")
    done
    if ((${#parts[@]})); then
      local IFS=';'
      echo "== still running at $((now - start)) s: ${parts[*]}" | sed 's/;/, /g' >&2
    fi
  done
}
# How far a phase's log says it is: ", N/M build steps" or ", N/M tests"
# from its last such line, or nothing. Once the Release tests' ctest run
# has ended, what comes after it: the second run of the tests that failed
# (", second run of the tests that failed: N/M tests"), then the shuffled
# runs (", shuffled runs: N/M ended").
how_far() {
  local log=$1 runs ended text last what=","
  runs=$(sed -n 's/^shuffled runs: \([0-9]*\)$/\1/p' "$log" 2>/dev/null | tail -n 1) || true
  if [[ -n $runs ]]; then
    ended=$(grep -cE '^shuffled: .*( passed| failed or hung \(log: .*\))$' "$log" 2>/dev/null) || true
    echo ", shuffled runs: ${ended:-0}/$runs ended"
    return
  fi
  text=$(tail -c 100000 "$log" 2>/dev/null) || true
  local second='^== second run: the tests that failed, once more'
  if grep -q "$second" <<<"$text"; then
    what=", second run of the tests that failed:"
    text=$(sed -n "/$second/,\$p" <<<"$text")
  fi
  last=$(grep -oE '^ *[0-9]+/[0-9]+ Test |^\[[0-9]+/[0-9]+\]' <<<"$text" | tail -n 1) || true
  last=${last// /}
  case $last in
    \[*\]) last=${last#[} && echo ", ${last%]} build steps" ;;
    *Test) echo "$what ${last%Test} tests" ;;
    *) [[ $what == , ]] || echo "${what%:}" ;;
  esac
}

# The end of a run, whole or stopped: every phase with when it ended, its
# wall, user and system seconds and its exit status (or that it did not
# finish, or did not run); a failed phase's failures again, last, where the
# end of a long log shows them (the tests that failed and the runs that
# failed or hung); what the Release tests' second run did. Sets failed when
# a phase failed or did not end.
summary() {
  local name rc ended wall user sys now
  now=$(date +%s)
  echo "== phases: ended after (s), wall, user and system seconds, exit status" >&2
  for name in "${phases[@]}"; do
    if [[ -f $logs/$name.status ]]; then
      read -r rc ended wall user sys <"$logs/$name.status"
      printf '%-14s %5d %8s %8s %8s   %s\n' "$name" "$ended" "$wall" "$user" "$sys" "$rc" >&2
      [[ $rc == 0 ]] || failed=1
    elif [[ -f $logs/$name.started ]]; then
      printf '%-14s not finished (stopped after %d s)\n' "$name" "$((now - $(<"$logs/$name.started")))" >&2
      failed=1
    else
      printf '%-14s did not run\n' "$name" >&2
      failed=1
    fi
  done
  for name in "${phases[@]}"; do
    [[ $name != *-build && -f $logs/$name.status && $(cut -d' ' -f1 "$logs/$name.status") != 0 ]] || continue
    echo "== $name failed:" >&2
    grep -E '^[[:space:]]*[0-9]+ - .*\((Failed|Timeout|SEGFAULT|Subprocess|Exception|Child aborted|Not Run)|failed or hung|^\[  FAILED  \]|error:' \
      "$logs/$name.log" | tail -n 40 >&2 || true
  done
  local second
  for second in "$logs"/*.second-run.txt; do
    [[ -f $second ]] || continue
    name=${second##*/}
    echo "== the ${name%.second-run.txt} tests' second run (tools/flaky_tests.txt):" >&2
    cat "$second" >&2
  done
}

# A stop: every process of the run ended, the run's temporary folder
# removed, which phases passed, failed or did not finish (their logs stay in
# build/logs), and the exit status of a run ended by that signal. A second
# signal does not cut this short. From its first line on, no lane starts
# another phase (a phase it does not start did not run).
stop() {
  local signal=$1 number=$2
  trap '' INT TERM HUP
  set +e
  local lock
  exec {lock}>"$run_tmp/stop.lock"
  flock "$lock"
  : >"$run_tmp/stopping"
  echo "== test: stopped by SIG$signal at $(($(date +%s) - start)) s; ending the run's processes" >&2
  exec {lock}>&-
  end_run_processes
  rm -rf "$run_tmp"
  summary
  echo "== total $(($(date +%s) - start)) s: STOPPED by SIG$signal (logs in $logs)" >&2
  exit $((128 + number))
}
# The run's temporary folder: the job slots, the fuzz corpora, and TMPDIR
# for everything the run starts.
run_tmp=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-test.XXXXXX")
slots="$run_tmp/slots"
scratch="$run_tmp/scratch"
mkdir -p "$slots" "$scratch" "$run_tmp/tmp"
# The job slots (tools/job_slot.sh): a byte for each free one in a named
# pipe that this script holds open for the whole run.
mkfifo "$slots/tokens"
exec {tokens}<>"$slots/tokens"
head -c "$width" /dev/zero | tr '\0' x >&"$tokens"
export VANTREL_SLOTS=$slots TMPDIR=$run_tmp/tmp
slot="$here/tools/job_slot.sh"

trap 'stop INT 2' INT
trap 'stop TERM 15' TERM
trap 'stop HUP 1' HUP
trap 'rm -rf "$run_tmp"' EXIT

# Every package: the program's and what only the tests and checks need.
bash "$here/tools/setup.sh"
rm -rf "$logs"
mkdir -p "$logs"

echo "== test: $width jobs at once; logs in $logs" >&2
phase layers layers &
lane_layers=$!
(phase asan-build asan_build && phase asan-tests asan_tests) &
lane_asan=$!
(
  rc=0
  pids=()
  if phase tsan-build tsan_build; then phase tsan-tests tsan_tests & pids+=($!); else rc=1; fi
  if phase release-build release_build; then
    phase release-tests release_tests &
    pids+=($!)
    phase tidy tidy &
    pids+=($!)
    phase format format &
    pids+=($!)
  else
    rc=1
  fi
  if phase fuzz-build fuzz_build; then phase fuzz-runs fuzz_runs & pids+=($!); else rc=1; fi
  for p in "${pids[@]}"; do wait "$p" || rc=1; done
  exit "$rc"
) &
lane_rest=$!
progress &
failed=0
wait "$lane_layers" || failed=1
wait "$lane_asan" || failed=1
wait "$lane_rest" || failed=1
# The progress lines, and anything a phase left running.
end_run_processes

for name in "${phases[@]}"; do
  [[ -f $logs/$name.log ]] || continue
  echo "== $name" >&2
  if [[ $name == *-build ]]; then
    # A build's log is long: its last lines, or all of it when it failed.
    if [[ -f $logs/$name.status && $(cut -d' ' -f1 "$logs/$name.status") == 0 ]]; then
      tail -n 3 "$logs/$name.log" >&2
    else
      cat "$logs/$name.log" >&2
    fi
  else
    cat "$logs/$name.log" >&2
  fi
done
summary
echo "== total $(($(date +%s) - start)) s: $([[ $failed == 0 ]] && echo passed || echo FAILED)" >&2
exit "$failed"
