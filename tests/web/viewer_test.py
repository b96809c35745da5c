#!/usr/bin/env python3
"""Drives the web viewer (scripts/web.sh builds it) in headless Chromium and
holds what it gives against tarnwick-cli: the API's picture bytes, report text
and JSON for the sample maps and a gzipped one, the reader's refusals; then
uses the page as a person would: the file chooser, a dropped file, the list's
keys, zoom, the pointer on a mine, a saved picture and info file, a map named
in the address. Any console error fails the test.

Fails when the site, Chromium, its driver or Selenium are missing: a browser
test that cannot run must not pass. Keeps screenshots in WORK/screens.
With CORPUS_DIR (used when it exists), every map in it is held to
tarnwick-cli too: report or refusal, and GIF.
Usage: viewer_test.py TARNWICK_CLI SAMPLES_DIR SITE_DIR WORK_DIR [CORPUS_DIR]
"""
import base64
import functools
import gzip
import http.server
import json
import pathlib
import shutil
import subprocess
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "support"))
import chromium  # noqa: E402

# The API's promise, settled into Selenium's callback as {ok, value} with
# bytes as base64, so that a rejection arrives as its message.
RUN_API = """
const [call, name, b64, options, done] = arguments;
const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
const toB64 = (u8) => { let s = ''; for (let i = 0; i < u8.length; i += 32768)
    s += String.fromCharCode.apply(null, u8.subarray(i, i + 32768)); return btoa(s); };
tarnwick.ready.then(() => call === 'picture' ? tarnwick.picture(bytes, options)
                                             : tarnwick[call](bytes, name))
  .then((v) => done({ok: true, value: v instanceof Uint8Array ? toB64(v) : v}),
        (e) => done({ok: false, value: e instanceof Error ? e.message : String(e)}));
"""

# Drops the given files (name, base64) on the viewport as a browser would.
DROP = """
const [files] = arguments;
const transfer = new DataTransfer();
for (const [name, b64] of files)
    transfer.items.add(new File([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], name));
const target = document.getElementById('viewport');
for (const type of ['dragenter', 'dragover', 'drop'])
    target.dispatchEvent(new DragEvent(type, {dataTransfer: transfer, bubbles: true, cancelable: true}));
"""


def check(condition: bool, what: str):
    if not condition:
        raise AssertionError(what)


def b64(data: bytes) -> str:
    return base64.b64encode(data).decode("ascii")


class Native:
    """tarnwick-cli run in the maps' folder, so that names match the page's."""

    def __init__(self, cli: str, folder: pathlib.Path):
        self.cli, self.folder = cli, folder

    def run(self, *args) -> subprocess.CompletedProcess:
        return subprocess.run([self.cli, *args], cwd=self.folder, capture_output=True)

    def picture(self, name: str, size: int, markers: str, mono: bool, fmt: str) -> bytes:
        args = ["picture", name, "-o", "-", "--format", fmt, "--size", str(size),
                "--markers", markers]
        result = self.run(*args, *(["--scheme", "mono"] if mono else []))
        check(result.returncode == 0, f"native picture of {name}: {result.stderr!r}")
        return result.stdout

    def report(self, name: str) -> str:
        result = self.run("info", name)
        check(result.returncode == 0, f"native info of {name}: {result.stderr!r}")
        return result.stdout.decode("utf-8")

    def json(self, name: str) -> dict:
        result = self.run("info", "--json", name)
        check(result.returncode == 0, f"native info --json of {name}: {result.stderr!r}")
        return json.loads(result.stdout)

    def refusal(self, name: str) -> str:
        result = self.run("info", name)
        check(result.returncode == 1, f"native info of {name} should fail")
        return result.stderr.decode("utf-8").rstrip("\n")

    def outcome(self, name: str) -> tuple:
        """(True, report) for a map tarnwick-cli reads, (False, message) otherwise."""
        result = self.run("info", name)
        if result.returncode == 0:
            return True, result.stdout.decode("utf-8")
        return False, result.stderr.decode("utf-8").rstrip("\n")


def live_page(name: str, data: bytes) -> str:
    """A map page as a catalogue writes one: static pictures for readers without
    scripts, and the place for the live picture with the map's bytes in it."""
    return f"""<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>{name}</title><link rel="icon" href="data:,">
<link rel="stylesheet" href="../web/tarnwick-picture.css"></head>
<body><h1>{name}</h1>
<div class="pictures"><img src="data:image/gif;base64,R0lGODlhAQABAAAAACw=" alt="static"></div>
<div class="tarnwick-live" data-map-name="{name}" data-replaces=".pictures" hidden>
<script type="application/x-tarnwick-map">{b64(data)}</script></div>
<script src="../web/tarnwick.js"></script><script src="../web/tarnwick-api.js"></script>
<script src="../web/tarnwick-picture.js"></script><script src="../web/tarnwick-live.js"></script>
</body></html>
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main() -> int:
    if len(sys.argv) not in (5, 6):
        print(__doc__, file=sys.stderr)
        return 2
    cli, samples = str(pathlib.Path(sys.argv[1]).resolve()), pathlib.Path(sys.argv[2])
    site, work = pathlib.Path(sys.argv[3]).resolve(), pathlib.Path(sys.argv[4]).resolve()
    if not (site / "index.html").is_file() or not (site / "tarnwick.js").is_file():
        print(f"{site}: no web viewer there; build it with scripts/web.sh", file=sys.stderr)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    maps, screens, downloads = work / "maps", work / "screens", work / "downloads"
    for folder in (maps, screens, downloads):
        folder.mkdir(parents=True)
    names = []
    for sample in sorted(samples.glob("*.pud")):
        shutil.copy(sample, maps / sample.name)
        names.append(sample.name)
    (maps / "packed forest.pud.gz").write_bytes(gzip.compress((samples / "forest-64.pud").read_bytes()))
    names.append("packed forest.pud.gz")
    (maps / "junk.pud").write_bytes(b"not a map at all")
    whole = gzip.compress((samples / "winter-96.pud").read_bytes())
    (maps / "cut.pud.gz").write_bytes(whole[: len(whole) // 2])
    native = Native(cli, maps)

    try:
        driver = chromium.start(work)
    except chromium.Missing as missing:
        print(missing, file=sys.stderr)
        return 1
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import Select, WebDriverWait
    driver.set_script_timeout(60)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": str(downloads)})
    wait = WebDriverWait(driver, 20)
    errors = []
    server = None

    def api(call: str, name: str, options=None, folder=maps):
        data = (folder / name).read_bytes()
        return driver.execute_async_script(RUN_API, call, name, b64(data), options or {})

    def console_errors():
        errors.extend(e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE")

    try:
        # --- The API, opened from disk -------------------------------------
        driver.get((site / "index.html").as_uri())
        wait.until(lambda d: d.find_element(By.ID, "status").text == "Open a map to begin")
        sides = [512, 768, 301, 1024, 16, 250]
        for i, name in enumerate(names):
            markers = ("start", "units", "none")[i % 3]
            mono = i % 4 == 3
            size = sides[i % len(sides)]
            for fmt in ("gif", "png"):
                got = api("picture", name, {"size": size, "markers": markers,
                                            "scheme": "mono" if mono else "colour",
                                            "format": fmt, "fileName": name})
                check(got["ok"], f"picture of {name}: {got['value']}")
                check(base64.b64decode(got["value"]) == native.picture(name, size, markers, mono, fmt),
                      f"{fmt.upper()} of {name} at {size}, {markers}, mono={mono} differs from native")
            got = api("report", name)
            check(got["ok"] and got["value"] == native.report(name), f"report of {name} differs")
        for name in ("forest-128.pud", "packed forest.pud.gz"):
            got = api("info", name)
            check(got["ok"] and got["value"] == native.json(name), f"info of {name} differs")
        for fmt in ("pcx", "bmp", "ico"):
            got = api("picture", "swamp-64.pud", {"size": 128, "format": fmt})
            check(got["ok"] and base64.b64decode(got["value"])
                  == native.picture("swamp-64.pud", 128, "start", False, fmt), f"{fmt} differs")
        for name in ("junk.pud", "cut.pud.gz"):
            expected = native.refusal(name)
            for call in ("report", "info", "picture"):
                got = api(call, name, {"fileName": name})
                check(not got["ok"] and got["value"] == expected,
                      f"{call} of {name}: {got} instead of the refusal {expected!r}")
        got = api("picture", "forest-32.pud", {"size": 20000})
        check(not got["ok"] and "size" in got["value"], f"a bad size is refused: {got}")
        print(f"API: {len(names)} maps' GIF, PNG and report equal to tarnwick-cli")
        corpus = pathlib.Path(sys.argv[5]) if len(sys.argv) == 6 else None
        if corpus and corpus.is_dir():
            found = sorted(p for p in corpus.rglob("*") if p.is_file()
                           and p.name.lower().endswith((".pud", ".pud.gz")))
            for path in found:
                there = Native(cli, path.parent)
                readable, expected = there.outcome(path.name)
                got = api("report", path.name, folder=path.parent)
                check(got == {"ok": readable, "value": expected},
                      f"{path}: {got['value'][:200]!r} instead of {expected[:200]!r}")
                if readable:
                    got = api("picture", path.name, {"size": 256}, folder=path.parent)
                    check(got["ok"] and base64.b64decode(got["value"])
                          == there.picture(path.name, 256, "start", False, "gif"),
                          f"{path}: GIF differs from tarnwick-cli's")
            print(f"API: {len(found)} corpus maps' reports, refusals and GIFs equal to tarnwick-cli")

        # --- The page: file chooser ----------------------------------------
        report = driver.find_element(By.ID, "report")
        canvas = driver.find_element(By.ID, "picture")
        chooser = driver.find_element(By.ID, "open")
        chosen = ["winter-64.pud", "forest-128.pud", "swamp-32.pud"]
        chooser.send_keys("\n".join(str(maps / n) for n in chosen))
        wait.until(lambda d: report.text.startswith("File Name:    winter-64.pud"))
        check(report.get_attribute("textContent") == native.report("winter-64.pud"),
              "the chooser's first map shows its report")

        def picture_colours():
            return driver.execute_script("""
                const c = document.getElementById('picture');
                if (c.width === 0) return 0;
                const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
                const seen = new Set();
                for (let i = 0; i < d.length; i += 4 * 97) seen.add(d[i] << 16 | d[i+1] << 8 | d[i+2]);
                return seen.size;""")

        check(picture_colours() > 3, "the picture is drawn")
        driver.find_element(By.ID, "copy-report").click()
        wait.until(lambda d: d.find_element(By.ID, "status").text == "Report copied")
        wait.until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "#maps li small")) == 3 and all(
            e.text for e in d.find_elements(By.CSS_SELECTOR, "#maps li small")))
        listed = [e.get_attribute("data-index") for e in driver.find_elements(By.CSS_SELECTOR, "#maps li")]
        check(len(listed) == 3, f"three maps listed: {listed}")
        driver.save_screenshot(str(screens / "01-chooser.png"))

        # --- Keys, list, zoom, hover ----------------------------------------
        def current_name():
            return report.text.splitlines()[0].split(None, 2)[2] if report.text else ""

        body = driver.find_element(By.TAG_NAME, "body")
        order = [e.text.splitlines()[0] for e in driver.find_elements(By.CSS_SELECTOR, "#maps li")]
        check(order == sorted(chosen), f"listed by name: {order}")
        first = current_name()
        position = order.index(first)
        body.send_keys("n" if position < 2 else "p")
        moved = order[position + 1] if position < 2 else order[position - 1]
        wait.until(lambda d: current_name() == moved)
        driver.find_element(By.ID, "prev" if position < 2 else "next").click()
        wait.until(lambda d: current_name() == first)
        Select(driver.find_element(By.ID, "sort")).select_by_value("size")
        order = [e.text.splitlines()[0] for e in driver.find_elements(By.CSS_SELECTOR, "#maps li")]
        check(order == ["forest-128.pud", "winter-64.pud", "swamp-32.pud"], f"by size: {order}")
        driver.find_element(By.ID, "filter").send_keys("swamp")
        order = [e.text.splitlines()[0] for e in driver.find_elements(By.CSS_SELECTOR, "#maps li")]
        check(order == ["swamp-32.pud"], f"filtered: {order}")
        driver.find_element(By.ID, "filter").clear()
        driver.find_element(By.ID, "filter").send_keys(" ")  # an input event after clearing
        driver.find_element(By.CSS_SELECTOR, "#maps li[data-index='1']").send_keys("\n")
        wait.until(lambda d: current_name() == "forest-128.pud")

        def shown_width():
            return driver.execute_script("return document.getElementById('picture').getBoundingClientRect().width")

        fit = shown_width()
        body.send_keys("+")
        body.send_keys("+")
        check(shown_width() > fit * 1.5, f"+ zooms in: {fit} -> {shown_width()}")
        wait.until(lambda d: abs(canvas.size["width"] - canvas.get_property("width")) <= 2)
        check(picture_colours() > 3, "the zoomed picture is composed sharp at its new side")
        body.send_keys("0")
        check(abs(shown_width() - fit) < 1, "0 fits the picture again")
        driver.execute_script("""
            const v = document.getElementById('viewport'), b = v.getBoundingClientRect();
            v.dispatchEvent(new WheelEvent('wheel', {deltaY: -120, clientX: b.left + b.width / 2,
                                                     clientY: b.top + b.height / 2,
                                                     bubbles: true, cancelable: true}));""")
        check(shown_width() > fit * 1.1, "the wheel zooms in")
        body.send_keys("0")
        # Two fingers moving apart to twice their distance zoom twice as far.
        driver.execute_script("""
            const v = document.getElementById('viewport'), b = v.getBoundingClientRect();
            const cx = b.left + b.width / 2, cy = b.top + b.height / 2;
            const touch = (type, id, x) => v.dispatchEvent(new PointerEvent(type, {pointerId: id,
                pointerType: 'touch', isPrimary: id === 11, clientX: x, clientY: cy, bubbles: true}));
            touch('pointerdown', 11, cx - 40);
            touch('pointerdown', 12, cx + 40);
            touch('pointermove', 11, cx - 80);
            touch('pointermove', 12, cx + 80);
            touch('pointerup', 11, cx - 80);
            touch('pointerup', 12, cx + 80);""")
        check(abs(shown_width() - 2 * fit) < 4, f"a pinch zooms: {fit} -> {shown_width()}")
        for _ in range(8):
            body.send_keys("-")
        check(abs(shown_width() - fit) < 1, "- zooms out, no further than the fit")
        wait.until(lambda d: abs(canvas.size["width"] - canvas.get_property("width")) <= 2)

        mine = native.json("forest-128.pud")["goldMines"][0]
        pixel = driver.execute_script("""
            const c = document.getElementById('picture'), [x, y, w] = arguments;
            return [(x + 1.5) * c.width / w, (y + 1.5) * c.height / w];""", mine["x"], mine["y"], 128)
        hover = driver.find_element(By.ID, "hover")
        scale = canvas.size["width"] / canvas.get_property("width")
        ActionChains(driver).move_to_element_with_offset(
            canvas, int(pixel[0] * scale - canvas.size["width"] / 2),
            int(pixel[1] * scale - canvas.size["height"] / 2)).perform()
        amount = mine["amount"]
        expected = f"Gold Mine: {amount // 1000},{amount % 1000:03d}"
        wait.until(lambda d: expected in hover.text)
        check(hover.text.startswith(f"Tile {mine['x'] + 1}, {mine['y'] + 1}"),
              f"the tile under the pointer: {hover.text!r}")
        driver.save_screenshot(str(screens / "02-hover.png"))

        # --- Saving ------------------------------------------------------------
        Select(driver.find_element(By.ID, "markers")).select_by_value("units")
        Select(driver.find_element(By.ID, "save-format")).select_by_value("png")
        size = driver.find_element(By.ID, "save-size")
        size.clear()
        size.send_keys("300")
        driver.find_element(By.ID, "save-picture").click()
        driver.find_element(By.ID, "save-info").click()
        saved_picture, saved_info = downloads / "forest-128.png", downloads / "forest-128.txt"
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline and not (saved_picture.exists() and saved_info.exists()):
            time.sleep(0.1)
        check(saved_picture.exists() and saved_info.exists(),
              f"downloads: {sorted(p.name for p in downloads.iterdir())}")
        check(saved_picture.read_bytes() == native.picture("forest-128.pud", 300, "units", False, "png"),
              "the saved picture is tarnwick-cli's")
        lines = native.report("forest-128.pud").splitlines()
        check(saved_info.read_bytes() == "".join(l + "\r\n" for l in lines).encode("utf-8"),
              "the saved info file is the report in CR LF lines")
        Select(driver.find_element(By.ID, "markers")).select_by_value("start")

        # --- A dropped file, and a refused one -----------------------------------
        driver.execute_script(DROP, [["swamp-96.pud", b64((maps / "swamp-96.pud").read_bytes())]])
        wait.until(lambda d: current_name() == "swamp-96.pud")
        check(report.get_attribute("textContent") == native.report("swamp-96.pud"), "dropped report")
        check(picture_colours() > 3, "dropped map's picture")
        check(not driver.find_element(By.ID, "list-panel").is_displayed(), "one map: no list")
        driver.execute_script(DROP, [["junk.pud", b64((maps / "junk.pud").read_bytes())]])
        refusal = native.refusal("junk.pud")
        wait.until(lambda d: report.text == refusal)
        check(driver.find_element(By.ID, "status").text == refusal, "the refusal in the status")
        driver.save_screenshot(str(screens / "03-refused.png"))
        console_errors()

        # --- A catalogue's map page with the live picture, from disk ----------------
        catalogue = work / "catalogue"
        shutil.copytree(site, catalogue / "web")
        (catalogue / "maps").mkdir()
        (catalogue / "maps" / "forest.html").write_text(
            live_page("forest-128.pud", (maps / "forest-128.pud").read_bytes()), encoding="utf-8")
        (catalogue / "maps" / "junk.html").write_text(
            live_page("junk.pud", (maps / "junk.pud").read_bytes()), encoding="utf-8")
        driver.get((catalogue / "maps" / "forest.html").as_uri())
        wait.until(lambda d: d.find_elements(By.CSS_SELECTOR, ".tarnwick-live.live"))
        check(not driver.find_element(By.CLASS_NAME, "pictures").is_displayed(),
              "the live picture takes the static pictures' place")
        live = driver.find_element(By.CSS_SELECTOR, ".tarnwick-live canvas")
        check(live.get_property("width") > 0, "the live picture is drawn")
        pixel_scale = live.size["width"] / live.get_property("width")
        spot = driver.execute_script("""
            const [c, x, y, w] = arguments;
            return [(x + 1.5) * c.width / w, (y + 1.5) * c.height / w];""", live, mine["x"], mine["y"], 128)
        ActionChains(driver).move_to_element_with_offset(
            live, int(spot[0] * pixel_scale - live.size["width"] / 2),
            int(spot[1] * pixel_scale - live.size["height"] / 2)).perform()
        live_hover = driver.find_element(By.CSS_SELECTOR, ".tarnwick-live output")
        wait.until(lambda d: expected in live_hover.text)
        Select(driver.find_element(By.CSS_SELECTOR, ".tarnwick-live select")).select_by_value("units")
        fitted = live.size["width"]
        driver.find_element(By.CSS_SELECTOR, ".tarnwick-live .tw-viewport").send_keys("+")
        check(live.size["width"] > fitted * 1.2, "+ zooms the live picture")
        driver.save_screenshot(str(screens / "04-live-page.png"))
        driver.get((catalogue / "maps" / "junk.html").as_uri())
        time.sleep(0.5)
        check(driver.find_element(By.CLASS_NAME, "pictures").is_displayed()
              and not driver.find_element(By.CLASS_NAME, "tarnwick-live").is_displayed(),
              "a refused map keeps the static pictures")
        console_errors()

        # --- A map by address, from a web server, at phone width -------------------
        served = work / "served"
        shutil.copytree(site, served)
        (served / "maps").mkdir()
        shutil.copy(maps / "packed forest.pud.gz", served / "maps" / "packed forest.pud.gz")
        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(served)))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        driver.set_window_size(390, 844)
        driver.get(f"http://127.0.0.1:{server.server_port}/index.html?map=maps/packed%20forest.pud.gz")
        report = driver.find_element(By.ID, "report")
        wait.until(lambda d: report.text.startswith("File Name:"))
        check(report.get_attribute("textContent") == native.report("packed forest.pud.gz"),
              "the map named in the address")
        check(driver.execute_script("return document.documentElement.scrollWidth") <= 390,
              "nothing wider than a phone's screen")
        driver.save_screenshot(str(screens / "05-phone.png"))

        def background():
            return driver.execute_script("return getComputedStyle(document.body).backgroundColor")

        light = background()
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        dark = background()
        check(light != dark, f"the page follows the system's dark setting: {light} / {dark}")
        driver.save_screenshot(str(screens / "06-phone-dark.png"))
        console_errors()
    finally:
        if server:
            server.shutdown()
        driver.quit()
    check(not errors, f"console errors: {errors}")
    print(f"web viewer checked in Chromium; screenshots in {screens}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
