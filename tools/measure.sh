#!/usr/bin/env bash
# Processes recordings with vantrel and prints one table of what went in and
# what came out, then checks over the whole set.
#
#   tools/measure.sh [--edge] [--hour] [--keep] [vantrel options --] [file ...]
#   e.g. tools/measure.sh recordings/*.wav
#        tools/measure.sh --edge --hour speech.wav music.flac
#        tools/measure.sh -s my.kvs -- speech.wav music.wav
#
#   --edge  adds generated signals: silence, DC offset under a tone,
#           full-scale square, a single click, a sweep, and mono, left-only
#           and anti-phase versions of the first file (of pink noise without one)
#   --hour  also runs 1 and 60 minutes of the first file (or of the pink noise),
#           looped, and compares their peak memory (640 MB of temporary space)
#   --keep  keeps the temporary folder with every input and output
#
# Without vantrel options every run uses the default preset (HOME is a fresh
# folder, so no ~/dsp_vantrel.ini is read). Any input ffmpeg reads is
# converted to 16-bit stereo 44.1 kHz first.
#
# Per file: integrated loudness (LUFS), loudness range (LU) and true peak
# (dBTP) in and out from ffmpeg's ebur128 filter, the largest sample (dBFS),
# speed as a multiple of real time (wall clock), peak memory (MB, from GNU
# time), the exit code, and the sample checks of tools/measure_samples.awk:
# length in = out, clicks (a sample 18 times further off the line through
# the two before it than is usual in the 10 ms around it) and dropouts
# (exact zeros in an output channel for over 10 ms while that input channel
# was above -60 dBFS).
# Over the set: the loudness spread in and out, output bytes for chain counts
# 1 to 7 (the exported settings with "CPU threads" set) and through pipes
# against the plain run, and R128 mode to -23 and -16 LUFS within 0.2 LU.
# Needs ffmpeg, od and a built vantrel (build/release/vantrel, or VANTREL=path).
# The table and the checks go to standard output; what it is doing goes to
# standard error, a line as each recording's step starts and one as it ends,
# with the seconds since the start.
set -euo pipefail
export LC_ALL=C
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
vantrel=${VANTREL:-$here/build/release/vantrel}
samples_awk=$here/tools/measure_samples.awk

usage() { awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "${BASH_SOURCE[0]}" >&2; exit 1; }
edge=0 hour=0 keep=0
while (($#)); do
  case $1 in
    --edge) edge=1 ;;
    --hour) hour=1 ;;
    --keep) keep=1 ;;
    -h | --help) usage ;;
    *) break ;;
  esac
  shift
done
options=()
if [[ " $* " == *" -- "* ]]; then
  while [[ $1 != -- ]]; do options+=("$1"); shift; done
  shift
fi
(($# || edge)) || usage

command -v ffmpeg >/dev/null || { echo "measure: ffmpeg is needed (apt-get install ffmpeg)" >&2; exit 1; }
command -v od >/dev/null || { echo "measure: od is needed (coreutils)" >&2; exit 1; }
[[ -x $vantrel ]] || { echo "measure: no vantrel at $vantrel (bash tools/build.sh Release, or VANTREL=path)" >&2; exit 1; }
[[ -r $samples_awk ]] || { echo "measure: $samples_awk is missing" >&2; exit 1; }
time_bin=/usr/bin/time
if ! "$time_bin" --version 2>&1 | grep -q GNU; then
  echo "measure: no GNU time at $time_bin, peak memory is not measured (bash tools/setup.sh installs it)" >&2
  time_bin=
fi
for f in "$@"; do [[ -r $f ]] || { echo "measure: cannot read $f" >&2; exit 1; }; done

work=$(mktemp -d "${TMPDIR:-/tmp}/measure.XXXXXX")
if ((keep)); then trap 'echo "measure: kept $work" >&2' EXIT; else trap 'rm -rf "$work"' EXIT; fi
mkdir -p "$work/home" "$work/tmp"
export HOME=$work/home TMPDIR=$work/tmp

# The options without their settings source (-s, -p and their values): runs
# from the exported settings file take those options.
plain_options=()
for ((k = 0; k < ${#options[@]}; k++)); do
  case ${options[k]} in
    -s | --kvs | -p | --preset) ((k += 1)) ;;
    *) plain_options+=("${options[k]}") ;;
  esac
done

# run_timed cmd...: runs a command; sets t_code, t_wall (s) and t_rss (MB).
run_timed() {
  local start=$EPOCHREALTIME
  set +e
  if [[ -n $time_bin ]]; then "$time_bin" -f %M -o "$work/rss.txt" "$@"; else "$@"; fi
  t_code=$?
  set -e
  t_wall=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", b - a }')
  t_rss=-
  if [[ -n $time_bin ]]; then t_rss=$(awk 'END { if ($1 ~ /^[0-9]+$/) printf "%.0f", $1 / 1024; else print "-" }' "$work/rss.txt"); fi
}

# "I LRA TP" of a file from ffmpeg's ebur128 filter.
loudness() {
  ffmpeg -hide_banner -nostats -i "$1" -filter_complex ebur128=peak=true -f null - 2>&1 |
    awk '/Summary:/ { s = 1 } s && / I:/ { i = $2 } s && /LRA:/ { l = $2 } s && /Peak:/ { p = $2 }
         END { print (i == "" ? "-" : i), (l == "" ? "-" : l), (p == "" ? "-" : p) }'
}

pcm_lines() { ffmpeg -v error -i "$1" -f s16le -c:a pcm_s16le - | od -An -v -td2 -w4; }

# The sample checks of a processed file against its input.
sample_checks() { paste -d'|' <(pcm_lines "$1") <(pcm_lines "$2") | awk -f "$samples_awk"; }

md5() { md5sum <"$1" | cut -c1-32; }

# A progress line on standard error: "measure: <seconds since the start> s: <text>".
say() { echo "measure: $SECONDS s: $*" >&2; }

to_wav() { ffmpeg -hide_banner -loglevel error -y "$@" -ac 2 -ar 44100 -c:a pcm_s16le -map_metadata -1 -fflags +bitexact; }

# --- inputs ----------------------------------------------------------------
names=() inputs=() real=()
mkdir -p "$work/in" "$work/out"
for f in "$@"; do
  name=$(basename "$f"); name=${name%.*}
  while [[ " ${names[*]} " == *" $name "* ]]; do name=$name+; done
  say "$f: converting to 16-bit stereo 44.1 kHz"
  to_wav -i "$f" "$work/in/$name.wav" || { echo "measure: ffmpeg cannot read $f as audio" >&2; exit 1; }
  names+=("$name") inputs+=("$work/in/$name.wav") real+=(1)
done
if ((edge)); then
  say "generating the edge signals"
  gen() { to_wav -f lavfi -i "aevalsrc='$2':s=44100:d=10" "$work/in/$1.wav"; names+=("$1") inputs+=("$work/in/$1.wav") real+=(0); }
  gen silence '0|0'
  gen dc-offset '0.3+0.3*sin(2*PI*220*t)|0.3+0.3*sin(2*PI*220*t)'
  gen square-0dBFS 'if(lt(mod(t*200,1),0.5),1,-1)|if(lt(mod(t*200,1),0.5),1,-1)'
  gen single-click 'if(eq(n,220500),0.9,0)|if(eq(n,220500),0.9,0)'
  gen sweep '0.5*sin(2*PI*20*10/log(1000)*(exp(t/10*log(1000))-1))|0.5*sin(2*PI*20*10/log(1000)*(exp(t/10*log(1000))-1))'
  if (($#)); then base=(-ss 5 -t 10 -i "${inputs[0]}"); else base=(-f lavfi -i "anoisesrc=c=pink:a=0.25:d=10:r=44100"); fi
  to_wav "${base[@]}" -af 'pan=stereo|c0=0.5*c0+0.5*c1|c1=0.5*c0+0.5*c1' "$work/in/mono.wav"
  to_wav "${base[@]}" -af 'pan=stereo|c0=c0|c1=0*c1' "$work/in/left-only.wav"
  to_wav "${base[@]}" -af 'pan=stereo|c0=0.5*c0+0.5*c1|c1=-0.5*c0-0.5*c1' "$work/in/anti-phase.wav"
  for n in mono left-only anti-phase; do names+=("$n") inputs+=("$work/in/$n.wav") real+=(0); done
fi

# --- one row per file --------------------------------------------------------
row() { printf '%-18s|%7s %7s|%5s %5s|%6s %6s|%6s %6s|%6s %5s %4s| %s\n' "$@"; }
row file "I in" "I out" "LRA" "LRA" "TP in" "TP out" "pk in" "pk out" "x RT" "MB" exit findings
row "" LUFS LUFS "in" out dBTP dBTP dBFS dBFS "" "" "" ""
printf '%s\n' "------------------+---------------+-----------+-------------+-------------+----------------+----------"
i_in=() i_out=() outs=()
# "<name> (<k> of <n>)" of input k.
input_name() { echo "${names[$1]} ($(($1 + 1)) of ${#inputs[@]})"; }
for k in "${!inputs[@]}"; do
  in=${inputs[k]} out=$work/out/${names[k]}.wav
  say "$(input_name "$k"): processing, then measuring in and out"
  run_timed "$vantrel" -q "${options[@]}" "$in" "$out" 2>"$work/err.txt"
  outs+=("$out")
  read -r i1 l1 t1 <<<"$(loudness "$in")"
  findings=()
  if [[ -s $out ]]; then
    read -r i2 l2 t2 <<<"$(loudness "$out")"
    read -r n_in n_out p1 p2 c_in c_out c_first drops d_first d_long <<<"$(sample_checks "$in" "$out")"
    ((n_in == n_out)) || findings+=("length $n_out of $n_in samples")
    ((c_out == 0)) || findings+=("$c_out click(s) (in: $c_in) first at ${c_first} s")
    ((c_out > 0 || c_in == 0)) || findings+=("input clicks $c_in")
    ((drops == 0)) || findings+=("$drops dropout(s), counted per channel, first at $d_first s, longest $d_long ms")
    awk -v t="$t2" 'BEGIN { exit !(t != "-" && t != "-inf" && t > -0.5) }' && findings+=("true peak over -0.5 dBTP")
    [[ $p1 != -inf || $p2 == -inf ]] || findings+=("silence in, not out")
    speed=$(awk -v n="$n_in" -v w="$t_wall" 'BEGIN { printf "%.1f", (w > 0 ? n / 44100 / w : 0) }')
  else
    i2=- l2=- t2=- p2=- speed=-
    read -r _ _ p1 _ <<<"$(sample_checks "$in" "$in")"
    findings+=("no output")
  fi
  grep -qiwE 'nan|faults?|exception|crash(ed)?' "$work/err.txt" && findings+=("says: $(grep -iwE 'nan|faults?|exception|crash(ed)?' "$work/err.txt" | head -1)")
  ((t_code == 0)) || findings+=("exit $t_code: $(tr '\r' '\n' <"$work/err.txt" | awk 'NF { l = $0 } END { print l }')")
  ((${#findings[@]})) || findings=(ok)
  i_in+=("$i1") i_out+=("$i2")
  row "${names[k]:0:18}" "$i1" "$i2" "$l1" "$l2" "$t1" "$t2" "$p1" "$p2" "$speed" "$t_rss" "$t_code" "$(IFS=';'; echo "${findings[*]}" | sed 's/;/; /g')"
  say "$(input_name "$k"): measured"
done
echo "findings: length out = in, clicks (2nd difference > 18 x its RMS over the 10 ms around, > 1024), dropouts (zeros > 10 ms, input above -60 dBFS)"
echo

# --- over the whole set -------------------------------------------------------
spread() { awk '{ for (i = 1; i <= NF; i++) if ($i != "-") { if (n == 0 || $i < lo) lo = $i; if (n == 0 || $i > hi) hi = $i; n++ } }
                END { if (n) printf "%.1f LU (%.1f to %.1f LUFS)", hi - lo, lo, hi; else print "-" }'; }
real_in=() real_out=()
for k in "${!inputs[@]}"; do ((real[k])) && real_in+=("${i_in[k]}") real_out+=("${i_out[k]}"); done
if ((${#real_in[@]})); then
  echo "loudness spread of the ${#real_in[@]} files: in $(echo "${real_in[*]}" | spread), out $(echo "${real_out[*]}" | spread)"
fi

# Chain counts: the exported settings with "CPU threads" set to each count.
"$vantrel" -q "${options[@]}" -x "$work/settings.kvs" 2>"$work/err.txt" ||
  { echo "measure: exporting the settings failed: $(cat "$work/err.txt")" >&2; exit 1; }
with_threads() {
  awk -v n="$1" '/^\[/ { if (sec && !done) { print "CPU threads=" n; done = 1 } sec = ($0 == "[Vantrel Configuration]") }
                 sec && /^CPU threads=/ { if (!done) print "CPU threads=" n; done = 1; next } { print }
                 END { if (!done) { if (!sec) print "[Vantrel Configuration]"; print "CPU threads=" n } }' "$work/settings.kvs"
}
differ=() pipes=()
for k in "${!inputs[@]}"; do
  say "$(input_name "$k"): the exported settings, chain counts 1 to 7 and pipes"
  ref=$(md5 "${outs[k]}")
  "$vantrel" -q "${plain_options[@]}" -s "$work/settings.kvs" "${inputs[k]}" "$work/chain.wav" 2>/dev/null || true
  [[ $(md5 "$work/chain.wav") == "$ref" ]] || differ+=("${names[k]}:export")
  for n in 1 2 3 4 5 6 7; do
    with_threads "$n" >"$work/threads.kvs"
    "$vantrel" -q "${plain_options[@]}" -s "$work/threads.kvs" "${inputs[k]}" "$work/chain.wav" 2>/dev/null || true
    [[ $(md5 "$work/chain.wav") == "$ref" ]] || differ+=("${names[k]}:$n")
  done
  cat "${inputs[k]}" | "$vantrel" -q "${options[@]}" - - >"$work/pipe.wav" 2>/dev/null || true
  [[ $(md5 "$work/pipe.wav") == "$ref" ]] || pipes+=("${names[k]}")
  say "$(input_name "$k"): compared"
done
if ((${#differ[@]})); then
  echo "chain counts 1..7 and the exported settings: differ from the plain run for ${differ[*]} (file:count)"
else
  echo "chain counts 1..7 and the exported settings: identical to the plain run on all ${#inputs[@]} files"
fi
if ((${#pipes[@]})); then echo "pipes against files: differ for ${pipes[*]}"; else echo "pipes against files: identical on all ${#inputs[@]} files"; fi

# R128 mode on the files given (generated signals have no programme loudness).
for target in 23 16; do
  ((${#real_in[@]})) || break
  results=() bad=()
  for k in "${!inputs[@]}"; do
    ((real[k])) || continue
    say "$(input_name "$k"): R128 mode to -$target LUFS"
    "$vantrel" -q "${options[@]}" -1 --r128-target "$target" "${inputs[k]}" "$work/r128.wav" 2>/dev/null || true
    read -r i _ _ <<<"$(loudness "$work/r128.wav")"
    say "$(input_name "$k"): R128 mode to -$target LUFS gave $i LUFS"
    results+=("$i")
    awk -v i="$i" -v t="$target" 'BEGIN { exit !(i != "-" && i + t <= 0.2 && i + t >= -0.2) }' || bad+=("${names[k]}:$i")
  done
  if ((${#bad[@]})); then verdict="outside 0.2 LU: ${bad[*]}"; else verdict="all within 0.2 LU"; fi
  echo "R128 -$target LUFS: I out $(echo "${results[*]}" | spread | sed 's/.*(\(.*\))/\1/'), $verdict"
done

# One hour against one minute of the same programme.
if ((hour)); then
  long=0
  (($#)) || long=$((${#inputs[@]} - 3)) # without files: the mono pink noise
  src=${inputs[long]}
  report=() rss=()
  for minutes in 1 60; do
    say "${names[long]}: $minutes minute(s), looped"
    to_wav -stream_loop -1 -i "$src" -t $((minutes * 60)) "$work/long.wav"
    run_timed "$vantrel" -q "${options[@]}" "$work/long.wav" "$work/long.out.wav" 2>/dev/null
    size=""
    [[ $(stat -c %s "$work/long.out.wav" 2>/dev/null) == $(stat -c %s "$work/long.wav") ]] || size=", output size differs"
    report+=("$minutes min $t_rss MB (exit $t_code, $t_wall s$size)") rss+=("$t_rss")
    rm -f "$work/long.wav" "$work/long.out.wav"
    say "${names[long]}: $minutes minute(s) took $t_wall s, $t_rss MB"
  done
  flat=$(awk -v a="${rss[0]}" -v b="${rss[1]}" 'BEGIN { if (a == "-" || b == "-") print "not measured"; else print (b <= a * 1.1 + 8 ? "flat" : "GROWS") }')
  echo "peak memory, ${names[long]} looped: ${report[0]}, ${report[1]}: $flat"
fi
