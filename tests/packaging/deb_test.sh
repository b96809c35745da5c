#!/usr/bin/env bash
# Builds the Debian package from the build tree with cpack, lists it, checks
# that its Depends came from the libraries the programs link, unpacks it and
# runs tarnwick-cli from there; lintian must find no error in it and the programs
# hardened.
. "$(dirname "$0")/common.sh"
build=$1
need cpack dpkg-deb dpkg-shlibdeps lintian

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$scratch/cpack.log")"
debs=("$scratch"/out/tarnwick_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single tarnwick_*.deb"
deb=${debs[0]}

listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/tarnwick ./usr/bin/tarnwick-cli \
    ./usr/share/applications/io.github.tarnwick.Tarnwick.desktop \
    ./usr/share/mime/packages/io.github.tarnwick.Tarnwick.xml \
    ./usr/share/thumbnailers/tarnwick.thumbnailer ./usr/share/man/man1/tarnwick-cli.1.gz; do
    grep -q " $path\$" <<<"$listing" || fail "the package holds no $path"
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6widgets6 zlib1g; do
    grep -q "\b$library\b" <<<"$depends" || fail "Depends names no $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = tarnwick ] || fail "the package is not called tarnwick"

dpkg-deb -x "$deb" "$scratch/unpacked"
version=$("$scratch/unpacked/usr/bin/tarnwick-cli" --version) || fail "unpacked tarnwick-cli does not run"
[ "$version" = "tarnwick-cli $(dpkg-deb -f "$deb" Version)" ] ||
    fail "unpacked tarnwick-cli says '$version'"

lintian --info --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 || true
if grep -E '^E:' "$scratch/lintian.log"; then fail "lintian finds errors"; fi
# The programs are hardened as Debian's own are; a debug build has no
# optimiser to check buffer sizes with, so only the linker's part is asked there.
hardening='hardening-no-(relro|bindnow|fortify-functions|stackprotector)'
if grep -qx 'CMAKE_BUILD_TYPE:STRING=Debug' "$build/CMakeCache.txt"; then
    hardening='hardening-no-(relro|bindnow)'
fi
if grep -E "$hardening" "$scratch/lintian.log"; then fail "the programs are not hardened"; fi
cat "$scratch/lintian.log"
echo "the package builds, depends on what it links, unpacks and runs"
