#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config mold
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libfontconfig1-dev
  nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev libstb-dev
  libvorbis-dev libzip-dev
  gettext
  libpixman-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-noto-color-emoji fonts-noto-cjk
  xvfb xauth xdotool x11-apps python3
  clang-16 libclang-rt-16-dev
  emscripten chromium
  fonttools python3-brotli webp
  webkit2gtk-driver
)
# node and npm may come from elsewhere than Debian (a newer node ships its own npm).
command -v node > /dev/null || packages+=(nodejs)
command -v npm > /dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' npm packages, pinned by tests/web/package-lock.json: playwright-core
# drives the chromium installed above, selenium-webdriver the WebKit driver, and the
# benchmark's lighthouse audits the page; none downloads a browser of its own.
web="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
for module in playwright-core selenium-webdriver lighthouse; do
  if [ ! -d "$web/node_modules/$module" ]; then
    (cd "$web" && npm ci --no-audit --no-fund --silent)
    break
  fi
done
