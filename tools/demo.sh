#!/usr/bin/env bash
# Sets up, builds and runs the main job: processes IN (default: a generated
# 10-second programme signal) with the default preset, Generic preset 0x1007
# (soft), into OUT (default demo-out.wav) and says what it did.
#   IN=in.wav OUT=out.wav bash tools/demo.sh
# It installs and builds only what the program needs (no test packages, the
# tests left out of the build); tools/test.sh adds the rest.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$here/tools/setup.sh" --program
# What the demo and the README's first examples run: the program, the FM
# output tool and the signal generator. The build's progress goes to
# standard error with the demo's own lines.
bin="$here/build/release"
echo "demo: building vantrel, vantrel_fmtap and vantrel_siggen into $bin (a few minutes the first time)" >&2
VANTREL_TESTS=OFF bash "$here/tools/build.sh" Release vantrel vantrel_fmtap vantrel_siggen >&2
echo "demo: built" >&2
in=${IN:-}
out=${OUT:-demo-out.wav}
if [[ -z "$in" ]]; then
  in="$here/build/demo-in.wav"
  "$bin/vantrel_siggen" "$in" 10 44100 programme
fi
echo "demo: processing $in -> $out" >&2
# The preset named, so that no settings file of the user's (~/dsp_vantrel.ini)
# takes its place.
"$bin/vantrel" -p "GENERIC/Generic preset 0x1007" "$in" "$out"
echo "demo: done; output in $out" >&2
echo "demo: the programs are in $bin; to run them by name (vantrel ...):" >&2
echo "  cmake --install $bin --prefix ~/.local   # copies vantrel and vantrel_fmtap to ~/.local/bin (put it on your PATH if it is not)" >&2
