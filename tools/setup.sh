#!/usr/bin/env bash
# Installs what building and testing need, when it is missing (Debian).
# Runs as root, or through sudo when that is at hand.
#   bash tools/setup.sh            everything: the program, its tests and checks
#   bash tools/setup.sh --program  only what building and running the program need
set -euo pipefail
case ${1:-} in
  "" | --program) ;;
  *)
    echo "usage: bash tools/setup.sh [--program]" >&2
    exit 1
    ;;
esac
# The program: the compiler and build tools, FFTW (single precision) and the
# system's crypt library (the settings lock hashes its password with it).
packages=(cmake ninja-build g++ libfftw3-dev libcrypt-dev)
if [[ ${1:-} != --program ]]; then
  # The tests: GoogleTest, and the reference loudness meter they compare
  # the program's against.
  packages+=(libgtest-dev libebur128-dev)
  # clang and its runtimes (libFuzzer among them) build the fuzz harnesses.
  packages+=(clang libclang-rt-dev)
  # clang-tidy checks the sources (tools/tidy.sh).
  packages+=(clang-tidy)
  # clang-format checks the house format (tools/format.sh).
  packages+=(clang-format)
  # python3 runs the include-direction check (tools/layer_check.py).
  packages+=(python3)
  # GNU time gives tools/measure.sh the peak memory of each run.
  packages+=(time)
  # The FM rows' run on a real recording decodes a freely licensed piece of
  # orchestral music with ffmpeg.
  packages+=(ffmpeg wesnoth-1.16-music)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}" >&2
  if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
