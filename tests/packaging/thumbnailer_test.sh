#!/usr/bin/env bash
# Runs the installed thumbnailer entry's Exec line as a file manager does, with
# its placeholders filled in, on a map and on a file that is not one.
. "$(dirname "$0")/common.sh"
build=$1
map=$2
python=$3
need "$python"

DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
bin=$scratch/root/usr/bin
entry=$scratch/root/usr/share/thumbnailers/tarnwick.thumbnailer
exec_line=$(sed -n 's/^Exec=//p' "$entry")
grep -qx 'MimeType=application/x-tarnwick-pud;application/x-tarnwick-pud-gzip;' "$entry" || fail "the entry names no map type"

# %s the size, %i the input (a local path; file managers that pass %u give a
# file: URI, which the command takes as well), %o the output PNG.
run_entry() {
    local size=$1 input=$2 output=$3 line=$exec_line
    line=${line//%s/$size}
    line=${line//%i/$input}
    line=${line//%u/$input}
    line=${line//%o/$output}
    # The program is found on PATH, as the file manager finds it.
    PATH=$bin:$PATH eval "$line"
}

cp "$map" "$scratch/map.pud"
printf 'not a map at all' >"$scratch/junk.pud"
for size in 128 256; do
    run_entry "$size" "$scratch/map.pud" "$scratch/thumb-$size.png" ||
        fail "the thumbnailer failed on a map at $size"
    # The composed picture with start markers, written through another format.
    "$bin/tarnwick-cli" picture "$scratch/map.pud" -o "$scratch/ref-$size.bmp" --size "$size" \
        --markers start
    "$python" - "$scratch/thumb-$size.png" "$scratch/ref-$size.bmp" "$size" <<'PY' ||
import sys
from PIL import Image
thumb, ref, size = Image.open(sys.argv[1]), Image.open(sys.argv[2]), int(sys.argv[3])
if thumb.format != "PNG" or thumb.size != (size, size):
    sys.exit(f"thumbnail is {thumb.format} {thumb.size}, not a {size} PNG")
if thumb.convert("RGB").tobytes() != ref.convert("RGB").tobytes():
    sys.exit("thumbnail pixels differ from the composed picture")
PY
        fail "thumbnail at $size"
done
if run_entry 256 "$scratch/junk.pud" "$scratch/junk.png" 2>/dev/null; then
    fail "the thumbnailer succeeded on a file that is not a map"
fi
[ ! -e "$scratch/junk.png" ] || fail "the thumbnailer left a file for junk"
run_entry 256 "file://$scratch/map.pud" "$scratch/uri.png" || fail "the thumbnailer took no file: URI"
cmp -s "$scratch/uri.png" "$scratch/thumb-256.png" || fail "a URI gives another thumbnail"
echo "thumbnails are the composed picture; junk gives none"
