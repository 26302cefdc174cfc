#!/usr/bin/env bash
# Processes recordings with vantrel and prints one table of what went in and
# what came out, measured by an independent meter (ffmpeg's ebur128 and
# astats filters): integrated loudness, loudness range, true peak, the
# largest sample and the largest step between neighbouring samples (a click
# or a dropout shows as a step far above the programme's own).
#
#   bash tools/measure.sh [vantrel options --] file.wav [file.wav ...]
#   e.g. bash tools/measure.sh speech.wav music.wav
#        bash tools/measure.sh -s my.kvs -- speech.wav music.wav
#
# Any input ffmpeg reads is converted to 16-bit stereo 44.1 kHz first. The
# processed files are written next to a temporary copy and removed at the
# end; set KEEP=folder to keep them there. Needs ffmpeg and a built
# vantrel (build/release/vantrel, or VANTREL=path).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
vantrel=${VANTREL:-$here/build/release/vantrel}
command -v ffmpeg >/dev/null || { echo "measure: ffmpeg is needed (apt-get install ffmpeg)" >&2; exit 1; }
[[ -x $vantrel ]] || { echo "measure: no vantrel at $vantrel (bash tools/build.sh Release)" >&2; exit 1; }

options=()
if [[ " $* " == *" -- "* ]]; then
  while [[ $1 != -- ]]; do options+=("$1"); shift; done
  shift
fi
(($#)) || { sed -n '2,16p' "${BASH_SOURCE[0]}" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/measure.XXXXXX")
trap 'rm -rf "$work"' EXIT
out_dir=${KEEP:-$work}
mkdir -p "$out_dir"

# "I LRA TPK" of a file.
loudness() {
  ffmpeg -hide_banner -nostats -i "$1" -filter_complex ebur128=peak=true -f null - 2>&1 |
    awk '/Summary:/{s=1} s&&/ I:/{i=$2} s&&/LRA:/{l=$2} s&&/Peak:/{p=$2} END{print i, l, p}'
}
# "largest sample (dBFS) largest step (16-bit steps)" of a file.
levels() {
  ffmpeg -hide_banner -nostats -i "$1" -af astats=measure_perchannel=none -f null - 2>&1 |
    awk '/Peak level dB:/{p=$NF} /Max difference:/{d=$NF} END{printf "%.2f %.0f\n", p, d}'
}

printf '%-22s | %8s %6s %7s %7s %7s | %8s %6s %7s %7s %7s | %s\n' file "I in" LRA TP peak step "I out" LRA TP peak step "exit"
printf '%s\n' "-----------------------+---------------------------------------------+---------------------------------------------+-----"
for f in "$@"; do
  name=$(basename "$f")
  in="$work/${name%.*}.in.wav"
  out="$out_dir/${name%.*}.out.wav"
  ffmpeg -hide_banner -loglevel error -y -i "$f" -ac 2 -ar 44100 -c:a pcm_s16le "$in"
  set +e
  "$vantrel" -q "${options[@]}" "$in" "$out" 2>"$work/err.txt"
  code=$?
  set -e
  read -r i1 l1 t1 <<<"$(loudness "$in")"
  read -r p1 d1 <<<"$(levels "$in")"
  if [[ -s $out ]]; then
    read -r i2 l2 t2 <<<"$(loudness "$out")"
    read -r p2 d2 <<<"$(levels "$out")"
  else
    i2=- l2=- t2=- p2=- d2=-
  fi
  printf '%-22s | %8s %6s %7s %7s %7s | %8s %6s %7s %7s %7s | %s\n' "${name:0:22}" "$i1" "$l1" "$t1" "$p1" "$d1" \
    "$i2" "$l2" "$t2" "$p2" "$d2" "$code"
done
echo "I: integrated loudness (LUFS); LRA: loudness range (LU); TP: true peak (dBTP); peak: largest sample (dBFS);"
echo "step: largest difference between neighbouring samples (16-bit steps)"
