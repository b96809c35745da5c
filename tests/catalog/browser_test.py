#!/usr/bin/env python3
"""Opens a catalogue made by tarnwick-cli in headless Chromium and uses it as a
person would: sorts, filters, opens a map page, rests the pointer on a mine.

Fails when Chromium, its driver or Selenium are missing: a browser test that
cannot run must not pass. Keeps a screenshot of every step in WORK/screens.
Usage: browser_test.py TARNWICK_CLI SAMPLES_DIR WORK_DIR
"""
import gzip
import json
import pathlib
import re
import shutil
import struct
import subprocess
import sys

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def section(name: bytes, data: bytes) -> bytes:
    return name + struct.pack("<I", len(data)) + data


def small_map(description: bytes, side: int, people: int, gold_data: int) -> bytes:
    """A map with one start, one gold mine and one oil patch, as the reader wants it."""
    owners = bytes([5] * people + [3] * (8 - people))
    units = struct.pack("<HHBBH", 0, 0, 0x5E, 0, 0)
    units += struct.pack("<HHBBH", 4, 4, 0x5C, 15, gold_data)
    units += struct.pack("<HHBBH", 8, 8, 0x5D, 15, 3)
    return (section(b"TYPE", b"WAR2 MAP\0\0") + section(b"DESC", description)
            + section(b"DIM ", struct.pack("<HH", side, side)) + section(b"ERA ", struct.pack("<H", 2))
            + section(b"OWNR", owners) + section(b"MTXM", struct.pack("<H", 0x50) * side * side)
            + section(b"UNIT", units))


class Steps:
    def __init__(self, driver, screens: pathlib.Path):
        self.driver = driver
        self.screens = screens
        self.count = 0

    def shot(self, name: str):
        self.count += 1
        self.driver.save_screenshot(str(self.screens / f"{self.count:02d}-{name}.png"))


def check(condition: bool, what: str):
    if not condition:
        raise AssertionError(what)


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    cli, samples, work = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    for tool in (CHROMIUM, CHROMEDRIVER):
        if not pathlib.Path(tool).exists():
            print(f"{tool} is missing: install chromium and chromium-driver (scripts/deps.sh)",
                  file=sys.stderr)
            return 1
    try:
        from selenium import webdriver
        from selenium.common.exceptions import NoAlertPresentException
        from selenium.webdriver.chrome.service import Service
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.by import By
        from selenium.webdriver.support.ui import Select
    except ImportError:
        print("Selenium is missing: install python3-selenium (scripts/deps.sh)", file=sys.stderr)
        return 1

    shutil.rmtree(work, ignore_errors=True)
    tree, site, screens = work / "tree", work / "site", work / "screens"
    (tree / "samples").mkdir(parents=True)
    screens.mkdir()
    for sample in sorted(samples.glob("*.pud")):
        shutil.copy(sample, tree / "samples" / sample.name)
    # Totals of 9 and 10 digits' worth sort differently as text and as numbers.
    (tree / "rich.pud").write_bytes(small_map(b"Rich", 32, 1, 60000))
    (tree / "poor.pud").write_bytes(small_map(b"Poor", 32, 1, 3))
    (tree / "packed map.pud.gz").write_bytes(gzip.compress(small_map(b"Packed", 64, 3, 40)))
    (tree / "hostile.pud").write_bytes(
        small_map(b'<script>alert("x")</script><img src=x onerror=alert(1)> \xe9t\xe9', 32, 2, 8))
    (tree / "junk.pud").write_bytes(b"not a map")
    subprocess.run([cli, "catalog", str(tree), "-o", str(site), "--title", "Browser test"],
                   check=True)
    catalog = json.loads((site / "maps.json").read_text(encoding="utf-8"))
    total = len(catalog["maps"])

    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--window-size=1280,1000", "--allow-file-access-from-files"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    steps = Steps(driver, screens)
    errors = []
    try:
        driver.get((site / "index.html").as_uri())
        shown = driver.find_element(By.ID, "shown")
        check(shown.text == f"Showing {total} of {total} maps", f"count line: {shown.text!r}")
        steps.shot("index")

        def visible_rows():
            return [r for r in driver.find_elements(By.CSS_SELECTOR, "#maps tbody tr") if r.is_displayed()]

        def column_values(column: int):
            return [int(r.find_elements(By.TAG_NAME, "td")[column].get_attribute("data-value"))
                    for r in visible_rows()]

        def header(label: str):
            return driver.find_element(By.XPATH, f"//th/button[normalize-space()='{label}']")

        header("Players").click()
        players = column_values(5)
        check(players == sorted(players) and players[0] == 1, f"players ascending: {players}")
        steps.shot("sorted-by-players")

        header("Gold").click()
        gold = column_values(6)
        check(gold == sorted(gold), f"gold ascending as numbers: {gold}")
        check(gold != sorted(gold, key=str), "the test maps must tell numbers from text")
        header("Gold").click()
        check(column_values(6) == sorted(gold, reverse=True), "gold descending")
        steps.shot("sorted-by-gold")

        # The keyboard reaches the sort buttons: Enter on a focused header sorts.
        path_button = header("Path")
        path_button.send_keys("\n")
        check(path_button.find_element(By.XPATH, "..").get_attribute("aria-sort") == "ascending",
              "Enter sorts by path")

        text = driver.find_element(By.ID, "text")
        text.send_keys("packed")
        rows = visible_rows()
        check(len(rows) == 1 and rows[0].get_attribute("data-path") == "packed map.pud.gz",
              "text filter finds the gzipped map")
        check(shown.text == f"Showing 1 of {total} maps", f"count after filter: {shown.text!r}")
        steps.shot("filtered-by-text")
        text.clear()
        text.send_keys(" ")  # an input event after clearing
        Select(driver.find_element(By.ID, "size")).select_by_visible_text("32\u00d732")
        sizes = {r.get_attribute("data-size") for r in visible_rows()}
        expected = sum(1 for m in catalog["maps"] if m["width"] == 32)
        check(sizes == {"32\u00d732"} and len(visible_rows()) == expected,
              f"size filter: {sizes}, {len(visible_rows())} of {expected}")
        check(shown.text == f"Showing {expected} of {total} maps", f"count: {shown.text!r}")
        steps.shot("filtered-by-size")

        hostile = next(r for r in visible_rows() if r.get_attribute("data-path") == "hostile.pud")
        check('<script>alert("x")</script>' in hostile.find_element(By.CLASS_NAME, "description").text,
              "a description shows as text")
        hostile.find_element(By.CSS_SELECTOR, "td.path a").click()
        try:
            driver.switch_to.alert
            raise AssertionError("a description ran script")
        except NoAlertPresentException:
            pass
        check("\u00e9t\u00e9" in driver.find_element(By.CLASS_NAME, "description").text,
              "Windows-1252 description shows as its characters")
        steps.shot("hostile-page")
        driver.back()

        # A sample map's page: pictures, report and the amount of a mine.
        entry = next(m for m in catalog["maps"] if m["relativePath"] == "samples/forest-64.pud")
        driver.get((site / entry["page"]).as_uri())
        loaded = driver.execute_script(
            "return Array.from(document.images).map(i => i.complete && i.naturalWidth);")
        check(len(loaded) == 2 and all(w == 512 for w in loaded), f"pictures loaded: {loaded}")
        report = driver.find_element(By.CLASS_NAME, "report").text
        check(report.startswith("File Name:    forest-64.pud") and "Total Gold:" in report
              and re.search(r"^Player 1 \(\w+\) ", report, re.M) is not None,
              "the report with its player blocks")
        status = driver.find_element(By.ID, "status")
        check(status.text == "Ready", f"status before hovering: {status.text!r}")
        site_element = driver.find_elements(By.CSS_SELECTOR, ".picture .site")[-1]
        ActionChains(driver).move_to_element(site_element).perform()
        amounts = {f"Gold Mine: {m['amount'] // 1000},{m['amount'] % 1000:03d}" for m in entry["goldMines"]}
        check(status.text in amounts, f"hover read-out {status.text!r} not among {sorted(amounts)}")
        steps.shot("mine-hover")
        link = driver.find_element(By.CLASS_NAME, "map-file").get_attribute("href")
        check(link.startswith(site.as_uri() + "/maps/") and link.endswith("/map.pud"),
              f"link to the map file inside the site: {link}")
        fetched = driver.execute_script(
            "const r = new XMLHttpRequest(); r.open('GET', arguments[0], false);"
            "r.overrideMimeType('text/plain; charset=x-user-defined'); r.send();"
            "return r.responseText.length;", link)
        check(fetched == (tree / "samples" / "forest-64.pud").stat().st_size,
              f"the map file inside the site opens: {fetched} bytes")

        for entry in driver.get_log("browser"):
            if entry["level"] == "SEVERE":
                errors.append(entry["message"])
    finally:
        driver.quit()
    check(not errors, f"console errors: {errors}")
    print(f"catalogue of {total} maps checked in Chromium; screenshots in {screens}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
