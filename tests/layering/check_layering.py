#!/usr/bin/env python3
"""Fails when a library under src/ includes a header of a library above it.

Each library may include only the libraries listed for it below; a new library
gets a row here. Only the window library may use Qt.
Usage: check_layering.py SRC_DIR
"""
import pathlib
import re
import sys

# Library -> the libraries its code may include (besides itself).
MAY_INCLUDE = {
    "base": set(),
    "pud": {"base"},
    "balance": {"base", "pud"},
    "maprecord": {"base", "pud"},
    "gfx": {"base"},
    "mappicture": {"base", "pud", "gfx"},
    "imaging": {"base", "gfx"},
    "document": {"base", "pud", "gfx", "mappicture"},
    "catalog": {"base", "pud", "maprecord", "gfx", "mappicture", "imaging"},
    "cli": {"base", "pud", "maprecord", "balance", "gfx", "mappicture", "imaging", "document", "catalog"},
    "shell": {"base", "pud", "maprecord", "balance", "gfx", "mappicture", "imaging", "document", "catalog"},
    # The web viewer's entry point.
    "web": {"base", "pud", "maprecord", "balance", "gfx", "mappicture", "imaging"},
}
QT_ALLOWED = {"shell"}

LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')
QT_INCLUDE = re.compile(r"^\s*#\s*include\s*<(Q[A-Za-z]*|qt[A-Za-z]*)[>/]")


def check(src: pathlib.Path) -> list[str]:
    faults = []
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        library = folder.name
        if library not in MAY_INCLUDE:
            faults.append(f"{folder}: library missing from the table in {__file__}")
            continue
        allowed = MAY_INCLUDE[library] | {library}
        for path in sorted(folder.rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                local = LOCAL_INCLUDE.match(line)
                if local and local.group(1) in MAY_INCLUDE and local.group(1) not in allowed:
                    faults.append(f"{path}:{number}: {library} may not include {local.group(1)}")
                if QT_INCLUDE.match(line) and library not in QT_ALLOWED:
                    faults.append(f"{path}:{number}: only {sorted(QT_ALLOWED)} may use Qt")
    return faults


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    src = pathlib.Path(sys.argv[1])
    if not src.is_dir():
        print(f"{src}: not a folder", file=sys.stderr)
        return 2
    faults = check(src)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
