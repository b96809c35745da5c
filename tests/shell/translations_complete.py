#!/usr/bin/env python3
"""Fails when a text of the window has no translation in some language.

Runs lupdate over the window's sources into copies of the .ts files, so the
check sees the sources as they are now and not as the .ts files last saw
them: a new or changed text shows up as unfinished, a removed one as
vanished. Also checks that every translation keeps the source's
placeholders (%1, %n) and its key hint after the tab.

Usage: translations_complete.py LUPDATE SOURCE_DIR TS_DIR
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def placeholders(text):
    return sorted(re.findall(r"%(?:\d+|n)", text or ""))


def problems_in(ts_path):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{ts_path.name}: [{name}] {source!r}"
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                found.append(f"{where}: {kind}")
                continue
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            for form in forms:
                if not form:
                    found.append(f"{where}: empty translation")
                elif placeholders(form) != placeholders(source) and not (
                    message.get("numerus") == "yes" and "%n" not in form
                ):
                    found.append(f"{where}: placeholders differ in {form!r}")
                elif ("\t" in source) != ("\t" in form):
                    found.append(f"{where}: key hint after the tab lost in {form!r}")
    return found


def main():
    lupdate, sources, ts_dir = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    originals = sorted(ts_dir.glob("tarnwick_*.ts"))
    if not originals:
        print(f"no translations in {ts_dir}")
        return 1
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for original in originals:
            copy = pathlib.Path(scratch) / original.name
            shutil.copyfile(original, copy)
            copies.append(copy)
        run = subprocess.run(
            # The include path lets lupdate see the namespaces the classes are in.
            [lupdate, "-locations", "none", "-extensions", "cpp,h", "-I", str(sources.parent)]
            + [str(sources), "-ts"]
            + [str(c) for c in copies],
            capture_output=True,
            text=True,
        )
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            return 1
        for copy in copies:
            problems += problems_in(copy)
    for problem in problems:
        print(problem)
    if problems:
        print("Run `cmake --build <build> --target update_translations` and translate these.")
        return 1
    print(f"{len(originals)} translations complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
