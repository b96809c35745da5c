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
    desktop-file-utils appstream xdg-utils shared-mime-info libglib2.0-bin groff
    dpkg-dev lintian gzip
    emscripten
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "Tarnwick needs these Debian packages, which are missing:" >&2
    echo "    sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
