#!/usr/bin/env bash
# Builds the game for the browser into build-web/site and serves it:
#   scripts/web.sh [PORT]        (default 8080; --build-only to only build)
# From a phone on the same network open http://<this machine's address>:PORT/
# (the address `hostname -I` prints first).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
jobs="${KESTRIN_JOBS:-$(nproc)}"
# emscripten's optimiser needs node's acorn from Debian.
export NODE_PATH=/usr/share/nodejs

# The native emoji_sheet tool draws the item icons for the page.
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$top/build" -j "$jobs" --target emoji_sheet
emcmake cmake -S "$top" -B "$top/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKESTRIN_HOST_TOOLS="$top/build/tools" > /dev/null
cmake --build "$top/build-web" -j "$jobs"

[ "${1:-}" = "--build-only" ] && exit 0
port="${1:-8080}"
exec node "$top/tests/web/serve.mjs" "$top/build-web/site" "$port" 0.0.0.0
