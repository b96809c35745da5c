#!/usr/bin/env bash
# Builds the web viewer: Tarnwick's core libraries compiled to WebAssembly with
# Debian's Emscripten, and the page around them, into build-web/site/ (a static
# folder that works opened from disk or from any web server, offline).
#
# zlib comes from Debian's own source package, built once with emcc into
# build-web/deps/ and kept there; a second run rebuilds only Tarnwick.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/deps.sh

out=$root/build-web
deps=$out/deps
prefix=$deps/install
jobs=$(nproc 2>/dev/null || echo 2)

# Emscripten's tools run under node and need Debian's node modules (acorn and
# friends), whichever node comes first in PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Debian's source of zlib, fetched through a sources list of our own so that
# the system's apt configuration stays as it is; the mirror is the one the
# system's own lists come from.
fetch_sources() {
    local apt=$deps/apt
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts" "$deps/src"
    # The release this machine runs, so that the sources match its packages.
    local release mirror
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' |
        awk -v r="$release" '$2 == r { print $1; exit }')
    if [ -z "$mirror" ]; then
        echo "web.sh: apt knows no mirror for $release; cannot fetch zlib's source" >&2
        exit 1
    fi
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
        "$mirror $release main" >"$apt/sources.list"
    local options=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o "Dir::Etc::sourceparts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root"
        -qq)
    apt-get "${options[@]}" update
    (cd "$deps/src" && apt-get "${options[@]}" source zlib >/dev/null)
}

# zlib's own CMake build wants a file Debian's tarball leaves out, and zlib is
# a handful of C files: compiled directly, without the gz* file functions that
# Tarnwick does not use.
build_zlib() {
    local src
    src=$(echo "$deps"/src/zlib-*/)
    local objs=$deps/zlib-obj
    mkdir -p "$objs" "$prefix/lib" "$prefix/include"
    local files=(adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil)
    for f in "${files[@]}"; do
        emcc -O2 -c "$src/$f.c" -o "$objs/$f.o"
    done
    rm -f "$prefix/lib/libz.a"
    emar rcs "$prefix/lib/libz.a" "$objs"/*.o
    cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
}

if [ ! -f "$prefix/lib/libz.a" ]; then
    echo "Building zlib for WebAssembly (once; kept in $deps)"
    ls "$deps"/src/zlib-*/zlib.h >/dev/null 2>&1 || fetch_sources
    build_zlib
fi

emcmake cmake -S . -B "$out/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWICK_CORE_ONLY=ON \
    -DTARNWICK_WERROR=ON -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DTARNWICK_WEB_SITE_DIR="$out/site" >/dev/null
cmake --build "$out/cmake" -j "$jobs" --target tarnwick_web_site
echo "Web viewer: $out/site/index.html"
