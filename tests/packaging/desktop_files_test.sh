#!/usr/bin/env bash
# Installs the build's desktop files into scratch XDG directories and asks the
# desktop's own tools what they make of them: the file type of maps by name in
# any letter case and by content alone, and the program that opens them.
. "$(dirname "$0")/common.sh"
build=$1
map=$2
need update-mime-database update-desktop-database xdg-mime gio

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
share=$scratch/root/usr/share
# Both tell about directories outside the search path, which these are.
out=$(update-mime-database "$share/mime" 2>&1) || fail "update-mime-database: $out"
out=$(update-desktop-database "$share/applications" 2>&1) || fail "update-desktop-database: $out"

export XDG_DATA_HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config
export XDG_DATA_DIRS=$share:/usr/share
# xdg-mime asks GLib's gio when it thinks it runs under GNOME; without a
# desktop it falls back to file(1), which knows no types of its own.
export XDG_CURRENT_DESKTOP=GNOME
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$scratch/maps"

cp "$map" "$scratch/maps/a.pud"
cp "$map" "$scratch/maps/B.PUD"
cp "$map" "$scratch/maps/no-extension"
gzip -c "$map" >"$scratch/maps/packed.Pud.gz"
printf 'TYPE\012\000\000\000WAR2 MAP\000\000' >"$scratch/maps/header-only"
printf 'not a map at all' >"$scratch/maps/text"

type=application/x-tarnwick-pud
cases=(
    "a.pud $type"
    "B.PUD $type"
    "no-extension $type"
    "header-only $type"
    "packed.Pud.gz $type-gzip"
)
for c in "${cases[@]}"; do
    read -r name want <<<"$c"
    got=$(xdg-mime query filetype "$scratch/maps/$name")
    [ "$got" = "$want" ] || fail "$name: xdg-mime says '$got', not '$want'"
done
got=$(xdg-mime query filetype "$scratch/maps/text")
[ "$got" != "$type" ] || fail "a text file is taken for a map"

for t in $type $type-gzip; do
    got=$(xdg-mime query default $t)
    [ "$got" = io.github.tarnwick.Tarnwick.desktop ] || fail "$t opens with '$got'"
done
echo "maps are recognised and open with Tarnwick"
