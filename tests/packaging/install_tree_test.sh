#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks the tree: every file in
# its place, and the desktop entry, metainfo, manual pages and completion as
# their own checkers read them.
. "$(dirname "$0")/common.sh"
build=$1
site=$2  # the web viewer the build installs
need desktop-file-validate appstreamcli groff bash gzip

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
root=$scratch/root/usr
app=io.github.tarnwick.Tarnwick

expected=(
    bin/tarnwick
    bin/tarnwick-cli
    share/applications/$app.desktop
    share/mime/packages/$app.xml
    share/metainfo/$app.metainfo.xml
    share/thumbnailers/tarnwick.thumbnailer
    share/bash-completion/completions/tarnwick-cli
    share/man/man1/tarnwick.1.gz
    share/man/man1/tarnwick-cli.1.gz
    share/doc/tarnwick/copyright
    share/doc/tarnwick/changelog.gz
    share/icons/hicolor/scalable/apps/$app.svg
    share/icons/hicolor/scalable/mimetypes/application-x-tarnwick-pud.svg
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$app.png"
               "share/icons/hicolor/${size}x$size/mimetypes/application-x-tarnwick-pud.png")
done
# The web viewer, file for file, for the catalogue's live pages.
[ -f "$site/tarnwick-live.js" ] || fail "the web viewer is missing in $site: run scripts/web.sh"
while IFS= read -r file; do
    expected+=("share/tarnwick/web/$file")
    cmp -s "$site/$file" "$root/share/tarnwick/web/$file" ||
        fail "share/tarnwick/web/$file differs from the built viewer"
done < <(cd "$site" && find . -type f | sed 's|^\./||')
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "$file is not installed"
done
for program in tarnwick tarnwick-cli; do
    [ -x "$root/bin/$program" ] || fail "bin/$program is not executable"
done

# Nothing installed that the list above does not know about.
unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | sort |
             comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"

# Each PNG icon is as large as the folder it sits in says.
for size in 16 24 32 48 64 128 256; do
    for png in "$root/share/icons/hicolor/${size}x$size"/*/*.png; do
        read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
                        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
        [ "$w $h" = "$size $size" ] || fail "$png is ${w}x$h"
    done
done

quiet desktop-file-validate "$root/share/applications/$app.desktop"
# appstreamcli reports infos on success; only warnings and errors count.
out=$(appstreamcli validate --no-net --no-color "$root/share/metainfo/$app.metainfo.xml" 2>&1) ||
    fail "appstreamcli: $out"
if grep -E '^[WE]:' <<<"$out"; then fail "appstreamcli warns: $out"; fi
# Released under the MIT licence, and saying so where a package manager looks.
grep -q '<project_license>MIT</project_license>' "$root/share/metainfo/$app.metainfo.xml" ||
    fail "the metainfo names no MIT project licence"
grep -qx 'License: MIT' "$root/share/doc/tarnwick/copyright" || fail "the copyright file names no MIT licence"
for page in tarnwick tarnwick-cli; do
    gzip -dc "$root/share/man/man1/$page.1.gz" >"$scratch/$page.1"
    quiet groff -ww -z -man "$scratch/$page.1"
done
quiet bash -n "$root/share/bash-completion/completions/tarnwick-cli"
"$root/bin/tarnwick-cli" --version | grep -qx "tarnwick-cli [0-9.]*" || fail "installed tarnwick-cli --version"
echo "installed tree is complete and valid"
