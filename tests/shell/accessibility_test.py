#!/usr/bin/env python3
"""Reads the real window through the accessibility bus, as a screen reader does.

Starts Xvfb with a window manager, runs tarnwick on a map with the
accessibility bridge on, and reads through AT-SPI: the picture's name and
description, the report's text (with its caret and selection), and the menu
bar's titles in the language asked for. It runs itself again inside
dbus-run-session, with a runtime folder of its own, so that the session bus
and the accessibility bus it starts are its own: tests in parallel each have
theirs.

Usage: accessibility_test.py TARNWICK MAP LANGUAGE
    LANGUAGE: en, de or ru.
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

MENUS = {
    "en": ["File", "Edit", "Navigate", "View", "Help"],
    "de": ["Datei", "Bearbeiten", "Navigation", "Ansicht", "Hilfe"],
    "ru": ["Файл", "Правка", "Переход", "Вид", "Справка"],
}
PICTURE = {"en": "Map picture", "de": "Kartenbild", "ru": "Рисунок карты"}
# The sample's size, terrain and player count as the description gives them.
DESCRIPTION = {
    "en": ["32 x 32", "Forest", "players: 1"],
    "de": ["32 x 32", "Wald", "Spieler: 1"],
    "ru": ["32 x 32", "Лес", "игроков: 1"],
}


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def need(tool, package):
    if shutil.which(tool) is None:
        fail(f"{tool} is missing: install {package} (scripts/deps.sh)")


def start_display(processes):
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,),
    )
    processes.append(xvfb)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    if not number:
        fail("Xvfb did not start")
    os.environ["DISPLAY"] = f":{number}"
    processes.append(subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL))


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find_app(pyatspi, pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def in_own_session():
    """Runs this script again on a session bus and runtime folder of its own."""
    need("dbus-run-session", "dbus-daemon")
    runtime = tempfile.mkdtemp(prefix="tarnwick-a11y-run-")
    os.chmod(runtime, 0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=runtime, TARNWICK_A11Y_SESSION="1")
    try:
        return subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv],
                              env=env).returncode
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def main():
    if not os.environ.get("TARNWICK_A11Y_SESSION"):
        return in_own_session()
    tarnwick, map_file, language = sys.argv[1], sys.argv[2], sys.argv[3]
    for tool, package in (("Xvfb", "xvfb"), ("openbox", "openbox")):
        need(tool, package)
    if not pathlib.Path("/usr/libexec/at-spi-bus-launcher").exists():
        fail("the accessibility bus is missing: install at-spi2-core (scripts/deps.sh)")
    try:
        import pyatspi
    except ImportError:
        fail("pyatspi is missing: install python3-pyatspi (scripts/deps.sh)")

    processes = []
    home = tempfile.mkdtemp(prefix="tarnwick-a11y-")
    try:
        start_display(processes)
        env = dict(os.environ)
        for name in ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"):
            env.pop(name, None)
        env.update(HOME=home, XDG_CONFIG_HOME=home, XDG_DATA_HOME=home, LANG="C.UTF-8",
                   LANGUAGE=language, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1")
        program = subprocess.Popen([tarnwick, map_file], env=env)
        processes.append(program)

        deadline = time.monotonic() + 30
        picture = report = app = None
        menus = []
        while time.monotonic() < deadline and (picture is None or report is None or len(menus) < 5):
            time.sleep(0.5)
            if program.poll() is not None:
                fail(f"tarnwick ended with {program.returncode}")
            app = app or find_app(pyatspi, program.pid)
            if app is None:
                continue
            picture = report = None
            menus = []
            for node in walk(app):
                role = node.getRole()
                if role == pyatspi.ROLE_IMAGE and node.name == PICTURE[language]:
                    picture = node
                elif role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and node.name not in ("",):
                    if "Map report" in node.name or node.name in ("Kartenbericht", "Отчёт о карте"):
                        report = node
                elif role in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM) and \
                        node.parent is not None and node.parent.getRole() == pyatspi.ROLE_MENU_BAR:
                    menus.append(node.name)
        if app is None:
            fail("tarnwick never appeared on the accessibility bus")
        if picture is None:
            fail(f"no picture named {PICTURE[language]!r}")
        description = picture.description
        print("picture:", picture.name, "|", description)
        for part in DESCRIPTION[language]:
            if part not in description:
                fail(f"the picture's description {description!r} lacks {part!r}")

        if report is None:
            fail("no report text found")
        text = report.queryText()
        whole = text.getText(0, -1)
        print("report:", text.characterCount, "characters;", whole.splitlines()[:2])
        if text.characterCount < 100 or "Gold" not in whole:
            fail(f"the report reads {whole[:200]!r}")
        text.setSelection(0, 0, 5)
        start, end = text.getSelection(0)
        if (start, end) != (0, 5) or text.caretOffset != 5:
            fail(f"selection {start}..{end}, caret {text.caretOffset} after selecting 0..5")

        print("menus:", menus)
        if [m.replace("&", "") for m in menus] != MENUS[language]:
            fail(f"menus read {menus}, not {MENUS[language]}")

        print("PASS")
        return 0
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
