"""Times Pillow's PNG encoder (optimize=True) on an indexed picture.

Usage: pillow_png.py PIXELS PALETTE SIDE REPEATS
PIXELS holds SIDE * SIDE palette indices, rows top to bottom; PALETTE 768
bytes (red, green, blue per entry). Prints the mean seconds of one encode and
the size of the file in bytes.
"""
import io
import sys
import time

from PIL import Image


def main(pixels_path, palette_path, side, repeats):
    side, repeats = int(side), int(repeats)
    with open(pixels_path, "rb") as f:
        pixels = f.read()
    with open(palette_path, "rb") as f:
        palette = f.read()
    image = Image.frombytes("P", (side, side), pixels)
    image.putpalette(palette)
    size = 0
    start = time.perf_counter()
    for _ in range(repeats):
        out = io.BytesIO()
        image.save(out, "PNG", optimize=True)
        size = out.tell()
    print((time.perf_counter() - start) / repeats, size)


if __name__ == "__main__":
    main(*sys.argv[1:])
