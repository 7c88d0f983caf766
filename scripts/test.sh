#!/usr/bin/env bash
# Builds everything and runs every test: once as built, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Needs no display or audio.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"

jobs="${KESTRIN_JOBS:-$(nproc)}"  # KESTRIN_JOBS caps the build on a shared machine
export SDL_AUDIODRIVER=dummy
# The desktop program's saved games go to a throwaway folder, never the user's.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch/data"

run_suite() {
  local dir="$1"; shift
  cmake -S "$top" -B "$dir" -G Ninja "$@" > /dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

# Each stage ends with its wall time, so a slow one shows itself, and the processor time of
# what it ran (user + system, from /proc), which a busy machine changes less.
stage_started=0
stage_cpu=0
children_cpu() {
  local f
  read -ra f < /proc/$$/stat
  echo $(( (f[15] + f[16]) / $(getconf CLK_TCK) ))
}
stage() {
  echo "== $1"
  stage_started=$SECONDS
  stage_cpu=$(children_cpu)
}
stage_done() {
  local s=$((SECONDS - stage_started))
  printf '== %s: %d:%02d (%d s of processor time)\n' "$1" $((s / 60)) $((s % 60)) $(( $(children_cpu) - stage_cpu ))
}

stage "tests"
# Line tables only (-g1) in the plain tree: its optimised compile is most of the stage.
run_suite "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRIN_LINE_TABLES=ON
stage_done "tests"
stage "tests under address and undefined-behaviour sanitizers"
ASAN_OPTIONS=detect_leaks=1 run_suite "$top/build-asan" -DCMAKE_BUILD_TYPE=Debug -DKESTRIN_SANITIZE=ON -DKESTRIN_BENCH=OFF
stage_done "tests under sanitizers"
stage "fuzz targets, a fixed number of runs each (clang 16 with libFuzzer)"
CC=clang-16 CXX=clang++-16 run_suite "$top/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRIN_FUZZ=ON
stage_done "fuzz targets"
stage "the game in a browser: web build and chromium tests"
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$top" -B "$top/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKESTRIN_HOST_TOOLS="$top/build/tools" > /dev/null
cmake --build "$top/build-web" -j "$jobs"
# Each browser test has its own server on a free port, its own browser and folders, and spends
# most of its time waiting on the page (well under a core each): twice as many as cores at once.
ctest --test-dir "$top/build-web" --output-on-failure -j "$((jobs * 2))"
stage_done "the game in a browser"
printf '== all tests passed in %d:%02d\n' $((SECONDS / 60)) $((SECONDS % 60))
