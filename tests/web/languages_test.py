#!/usr/bin/env python3
"""The web viewer in each of its languages, and read as assistive technology
reads it: headless Chromium with its languages set to English, German and
Russian opens a sample map; the page must speak the language (its lang
attribute, buttons, status, the map's line in the list) while the report
stays English; and axe-core must find no serious or critical violation,
before and after a map is open.

Fails when the site, Chromium, Selenium or axe-core are missing (scripts/deps.sh
installs axe-core into tests/web/node_modules).
Usage: languages_test.py SITE_DIR SAMPLES_DIR WORK_DIR
"""
import functools
import http.server
import pathlib
import shutil
import sys
import threading

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "support"))
import chromium  # noqa: E402

AXE = pathlib.Path(__file__).resolve().parent / "node_modules" / "axe-core" / "axe.min.js"

# What each language must show, by element id; the report's first words stay English.
EXPECTED = {
    "en-US,en": {"lang": "en", "save-picture": "Save picture", "listed": "Forest, 1 player"},
    "de-DE,de": {"lang": "de", "save-picture": "Bild speichern", "listed": "Wald, 1 Spieler"},
    "ru-RU,ru": {"lang": "ru", "save-picture": "Сохранить рисунок", "listed": "Лес, 1 игрок"},
}

# The list of maps is hidden while it holds one map: its text, shown or not.
LIST_TEXT = "return document.getElementById('maps').textContent"

PLANT_FAULT = """const img = document.createElement('img'); img.id = 'planted';
img.src = 'data:image/gif;base64,R0lGODlhAQABAAAAACw='; document.body.appendChild(img);"""
REMOVE_FAULT = "document.getElementById('planted').remove()"

RUN_AXE = """
const done = arguments[arguments.length - 1];
axe.run(document, {resultTypes: ['violations']}).then(
    (r) => done(r.violations.map((v) => [v.id, v.impact, v.help,
                                         v.nodes.map((n) => n.target.join(' ')).slice(0, 3)])),
    (e) => done([['axe-error', 'critical', String(e), []]]));
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    site, samples = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    work = pathlib.Path(sys.argv[3]).resolve()
    if not (site / "tarnwick.js").is_file():
        print(f"{site}: no web viewer there; build it with scripts/web.sh", file=sys.stderr)
        return 1
    if not AXE.is_file():
        print(f"{AXE} is missing: run scripts/deps.sh (npm ci in tests/web)", file=sys.stderr)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    root = work / "root"
    shutil.copytree(site, root / "web")
    (root / "maps").mkdir(parents=True)
    shutil.copy(samples / "forest-32.pud", root / "maps" / "forest-32.pud")
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(root)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{server.server_address[1]}/web/index.html"
    axe_source = AXE.read_text(encoding="utf-8")
    failures = []
    checked_axe = False
    try:
        for languages, expected in EXPECTED.items():
            try:
                driver = chromium.start(work / "profiles", language=languages)
            except chromium.Missing as missing:
                print(missing, file=sys.stderr)
                return 1
            from selenium.webdriver.common.by import By
            from selenium.webdriver.support.ui import WebDriverWait
            driver.set_script_timeout(60)
            wait = WebDriverWait(driver, 30)
            try:
                for address in (base, base + "?map=../maps/forest-32.pud"):
                    driver.get(address)
                    if "?map=" in address:
                        wait.until(lambda d: d.find_element(By.ID, "report").text.strip())
                        wait.until(lambda d: d.execute_script(LIST_TEXT).strip())
                    else:
                        wait.until(lambda d: "…" not in d.find_element(By.ID, "status").text)
                    lang = driver.execute_script("return document.documentElement.lang")
                    shown = driver.find_element(By.ID, "save-picture").text
                    where = f"{languages} {address.split('/')[-1]}"
                    if lang != expected["lang"]:
                        failures.append(f"{where}: lang is {lang!r}")
                    if shown != expected["save-picture"]:
                        failures.append(f"{where}: the save button reads {shown!r}")
                    if "?map=" in address:
                        listed = driver.execute_script(LIST_TEXT)
                        if expected["listed"] not in listed:
                            failures.append(f"{where}: the map list reads {listed!r}")
                        label = driver.find_element(By.ID, "picture").get_attribute("aria-label")
                        if expected["listed"] not in label or "forest-32.pud" not in label:
                            failures.append(f"{where}: the picture is labelled {label!r}")
                        report = driver.find_element(By.ID, "report").text
                        if not report.startswith("File Name:"):
                            failures.append(f"{where}: the report is not English: {report[:40]!r}")
                    driver.execute_script(axe_source)
                    if not checked_axe:
                        # axe must see a fault to be believed when it sees none.
                        driver.execute_script(PLANT_FAULT)
                        found = {v[0] for v in driver.execute_async_script(RUN_AXE)}
                        driver.execute_script(REMOVE_FAULT)
                        if "image-alt" not in found:
                            failures.append(f"axe missed an image without a text alternative: {found}")
                        checked_axe = True
                    for rule, impact, help_text, nodes in driver.execute_async_script(RUN_AXE):
                        line = f"{where}: axe {impact} {rule}: {help_text} {nodes}"
                        print(line)
                        if impact in ("serious", "critical"):
                            failures.append(line)
                    driver.save_screenshot(str(work / f"{expected['lang']}-{'map' if '?map=' in address else 'start'}.png"))
            finally:
                driver.quit()
    finally:
        server.shutdown()
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("PASS: English, German and Russian pages, no serious or critical axe findings")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
