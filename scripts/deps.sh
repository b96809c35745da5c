#!/usr/bin/env bash
# Installs the Debian packages Tarnwick needs to build and test, when they are
# missing. As root it installs them; otherwise it names the command to run.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config clang-format
    qt6-base-dev libgl-dev libx11-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    xvfb openbox dbus dbus-daemon at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
    nlohmann-json3-dev libgif-dev libpng-dev zlib1g-dev nettle-dev
    python3 python3-pil poppler-utils
    chromium chromium-driver python3-selenium
    fonts-dejavu-core fontconfig
    xvfb openbox xdotool x11-utils imagemagick xclip
    desktop-file-utils appstream xdg-utils shared-mime-info libglib2.0-bin groff
    dpkg-dev lintian gzip bash-completion
    emscripten
)

# axe-core, which the browser tests load into the pages they check, at the
# version tests/web/package-lock.json pins.
install_npm_packages() {
    local web
    web="$(dirname "$0")/../tests/web"
    if [ ! -f "$web/node_modules/axe-core/axe.min.js" ]; then
        npm ci --prefix "$web" --no-audit --no-fund --loglevel=error
    fi
}

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
# npm by command: some machines have it from their nodejs package instead.
if ! command -v npm >/dev/null; then
    missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
    install_npm_packages
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
    install_npm_packages
else
    echo "Tarnwick needs these Debian packages, which are missing:" >&2
    echo "    sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
