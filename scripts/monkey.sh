#!/usr/bin/env bash
# Plays the game at length with the monkey, under the address and undefined-behaviour
# sanitizers:  scripts/monkey.sh [STEPS] [SEED ...]   (default 100000 steps, seed 1)
# A failure prints its seed and step; the same seed plays the same game again.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
steps="${1:-100000}"
shift || true
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1)
jobs="${KESTRIN_JOBS:-$(nproc)}"

"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTRIN_SANITIZE=ON -DKESTRIN_BENCH=OFF > /dev/null
cmake --build "$top/build-asan" -j "$jobs" --target monkey

export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1
status=0
for seed in "${seeds[@]}"; do
  "$top/build-asan/tests/monkey" --steps "$steps" --seed "$seed" 2> >(grep -v '^ads: ' >&2) || status=1
done
exit $status
