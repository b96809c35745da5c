"""Decodes pictures with Pillow and compares them with raw RGB dumps.

Usage: pil_decode.py PICTURE EXPECTED.rgb [PICTURE EXPECTED.rgb ...]
Each EXPECTED.rgb holds width * height * 3 bytes (red, green, blue), rows top
to bottom. Exits 0 when every picture decodes to exactly its dump.
"""
import sys

from PIL import Image


def main(args):
    failed = False
    for picture, dump in zip(args[0::2], args[1::2]):
        with open(dump, "rb") as f:
            expected = f.read()
        with Image.open(picture) as image:
            image.load()
            got = image.convert("RGB").tobytes()
            size = image.size
        if got != expected:
            first = next((i for i in range(min(len(got), len(expected))) if got[i] != expected[i]), None)
            print(f"{picture}: {size}, {len(got)} bytes, expected {len(expected)}; first difference at {first}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
