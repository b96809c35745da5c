#!/usr/bin/env python3
"""The window as a user first sees it: the real program on an X server
(Xvfb) under a window manager (openbox), looked at in screenshots.

Usage: realwindow_test.py TARNWICK SAMPLES_DIR WORK_DIR

Each start gets a fresh home folder, so it is a first start. Checks, at a large
and a small screen: a map named on the command line shows its report beside
the picture; an empty window shows its how-to-begin text in the picture's pane;
a browsed folder shows the map list and the report. A double-click on the
report's first word selects it and offers it as the X11 primary selection
(what a middle-click pastes). The screenshots stay in
WORK_DIR (or in $TARNWICK_SCREENSHOT_DIR when set) to be looked at.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image

TOOLS = ["Xvfb", "openbox", "xdotool", "import", "xprop", "xclip"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def start_display(width, height):
    """A new Xvfb on a free display number, and openbox on it."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
         "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        fail("Xvfb did not start")
    display = ":" + number
    env = dict(os.environ, DISPLAY=display)
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # The manager is up once it names itself on the root window.
    deadline = time.time() + 15
    while time.time() < deadline:
        probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                               capture_output=True, text=True)
        if "window id" in probe.stdout:
            return display, [manager, server]
        time.sleep(0.2)
    for process in (manager, server):
        process.kill()
    fail("openbox did not start on " + display)


class Run:
    """One start of the program with a fresh home folder."""

    def __init__(self, tarnwick, display, work, name, args, scale=None):
        self.home = tempfile.mkdtemp(prefix=name + "-home-", dir=work)
        env = dict(os.environ, DISPLAY=display, HOME=self.home,
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_DATA_HOME=os.path.join(self.home, ".local/share"),
                   XDG_RUNTIME_DIR=self.home, QT_QPA_PLATFORM="xcb")
        env.pop("QT_SCALE_FACTOR", None)
        if scale:
            env["QT_SCALE_FACTOR"] = str(scale)
        self.env = env
        self.log = open(os.path.join(work, name + ".log"), "w")
        self.process = subprocess.Popen([tarnwick] + args, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)

    def window(self, title):
        # Searched again until found: a search can fail outright while another
        # window (the last start's) is being destroyed.
        deadline = time.time() + 60
        while time.time() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                                   env=self.env, capture_output=True, text=True, timeout=30)
            ids = found.stdout.split()
            if ids:
                return ids[-1]
            if self.process.poll() is not None:
                break
            time.sleep(0.3)
        self.log.flush()
        with open(self.log.name) as log:
            fail(f"no window named {title!r}; the program said:\n{log.read()}")

    def geometry(self, window):
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=self.env,
                             capture_output=True, text=True, check=True).stdout
        values = dict(line.split("=") for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def screenshot(self, path):
        # The window manager maximizes, the program lays out and paints: let it settle.
        time.sleep(2.5)
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
        return Image.open(path).convert("L")

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.log.close()


def dark_pixels(image, box):
    """Pixels of text-like darkness inside box (left, top, right, bottom)."""
    return sum(1 for v in image.crop(box).getdata() if v < 90)


def check_report_in_view(image, geometry, where):
    """The report is dark text on a white page; the picture has no white. The
    mostly white columns are the report's (or, were it closed, an empty white
    pane): they must hold text."""
    x, y, w, h = geometry
    columns = report_columns(image, geometry)
    pixels = image.load()
    text = sum(1 for c in columns for row in range(y + h * 25 // 100, y + h * 45 // 100)
               if pixels[c, row] < 90)
    if len(columns) < w // 8 or text < 150:
        fail(f"{where}: no report text beside the picture "
             f"({len(columns)} white columns, {text} text pixels)")


def report_columns(image, geometry):
    """The window's columns that are mostly white in a band below the bars:
    the report's page."""
    x, y, w, h = geometry
    top, bottom = y + h * 25 // 100, y + h * 45 // 100
    band = image.crop((x, top, x + w, bottom))
    pixels = band.load()
    columns = []
    for column in range(band.width):
        values = [pixels[column, row] for row in range(band.height)]
        if sum(1 for v in values if v >= 250) * 2 >= len(values):
            columns.append(x + column)
    return columns


def check_double_click_offers_word(run, image, geometry, where):
    """Double-clicks the first letter of the report and reads the primary selection."""
    x, y, w, h = geometry
    columns = report_columns(image, geometry)
    left, right = columns[0], columns[-1]
    pixels = image.load()
    for row in range(y + 40, y + h // 2):
        dark = [c for c in range(left, right) if pixels[c, row] < 90]
        if dark:
            top, first = row, dark[0]
            break
    else:
        fail(f"{where}: no report text to click")
    subprocess.run(["xdotool", "mousemove", str(first + 2), str(top + 4), "click", "--repeat", "2",
                    "--delay", "80", "1"], env=run.env, check=True)
    time.sleep(1)
    primary = subprocess.run(["xclip", "-o", "-selection", "primary"], env=run.env,
                             capture_output=True, text=True, timeout=10).stdout
    if primary != "File":
        fail(f"{where}: a double-click on the report's first word offered {primary!r}, not 'File'")


def check_start_hint(image, geometry, where):
    x, y, w, h = geometry
    # The picture's pane is the left part, its middle holds the text.
    box = (x + w * 5 // 100, y + h * 40 // 100, x + w * 55 // 100, y + h * 65 // 100)
    if dark_pixels(image, box) < 100:
        fail(f"{where}: no how-to-begin text in the empty picture pane (box {box})")


def main():
    if len(sys.argv) != 4:
        fail(__doc__)
    tarnwick, samples, work = sys.argv[1:]
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        fail("missing tools (scripts/deps.sh installs them): " + " ".join(missing))
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    shots = os.environ.get("TARNWICK_SCREENSHOT_DIR") or work
    os.makedirs(shots, exist_ok=True)
    a_map = os.path.join(samples, "forest-64.pud")

    # Screen size, Qt's scale factor, name.
    screens = [(1600, 1000, None, "1600x1000"), (480, 360, None, "480x360"),
               (960, 720, 2, "480x360-scale2")]
    for width, height, scale, label in screens:
        display, processes = start_display(width, height)
        try:
            run = Run(tarnwick, display, work, "first-" + label, [a_map], scale)
            window = run.window("forest-64.pud - Tarnwick")
            image = run.screenshot(os.path.join(shots, f"first-start-{label}.png"))
            check_report_in_view(image, run.geometry(window), "first start " + label)
            if scale is None:
                check_double_click_offers_word(run, image, run.geometry(window),
                                               "first start " + label)
            run.stop()

            run = Run(tarnwick, display, work, "empty-" + label, [], scale)
            window = run.window("Untitled - Tarnwick")
            image = run.screenshot(os.path.join(shots, f"empty-{label}.png"))
            check_start_hint(image, run.geometry(window), "empty window " + label)
            run.stop()

            run = Run(tarnwick, display, work, "browse-" + label, [samples], scale)
            window = run.window(r"\.pud - Tarnwick$")
            image = run.screenshot(os.path.join(shots, f"browsing-{label}.png"))
            check_report_in_view(image, run.geometry(window), "browsing " + label)
            run.stop()
        finally:
            for process in processes:
                process.terminate()
                process.wait(10)
    print("ok")


if __name__ == "__main__":
    main()
