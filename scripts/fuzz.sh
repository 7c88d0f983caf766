#!/usr/bin/env bash
# Runs the libFuzzer targets for as long as asked, each in turn:
#   scripts/fuzz.sh [SECONDS_EACH] [TARGET ...]    (default 60 s; art_loader store_reader driver_commands)
# New inputs collect in build-fuzz/tests/fuzz/corpus/NAME (kept between runs); a crash is
# written as build-fuzz/tests/fuzz/crash-NAME-* and reproduced by running the target on it.
# Copy an input that should be tried on every test run into tests/fuzz/corpus/NAME.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(art_loader store_reader driver_commands)
jobs="${KESTRIN_JOBS:-$(nproc)}"

"$top/scripts/setup.sh"
CC=clang-16 CXX=clang++-16 cmake -S "$top" -B "$top/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRIN_FUZZ=ON > /dev/null
cmake --build "$top/build-fuzz" -j "$jobs"

export SDL_AUDIODRIVER=dummy
out="$top/build-fuzz/tests/fuzz"
status=0
for t in "${targets[@]}"; do
  echo "== fuzzing $t for $seconds s"
  mkdir -p "$out/corpus/$t"
  "$out/${t}_fuzz" -max_total_time="$seconds" -timeout=10 -max_len=65536 -print_final_stats=1 \
    -dict="$top/tests/fuzz/$t.dict" -artifact_prefix="$out/crash-$t-" \
    "$out/corpus/$t" "$top/tests/fuzz/corpus/$t" || status=1
done
exit $status
