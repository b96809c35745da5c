#!/usr/bin/env python3
"""Opens a catalogue made by tarnwick-cli in headless Chromium and uses it as a
person would: sorts, filters, opens a map page with the live viewer and one
without, rests the pointer on a mine.

Fails when Chromium, its driver or Selenium are missing: a browser test that
cannot run must not pass. Keeps a screenshot of every step in WORK/screens.
Usage: browser_test.py TARNWICK_CLI SAMPLES_DIR WORK_DIR WEB_VIEWER_DIR
"""
import gzip
import json
import os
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


ARCHIVE_MAPS = 600


def check_archive(driver, cli: str, work: pathlib.Path, steps: Steps):
    """A generated archive: the list draws only the rows in view, keeps its
    header in sight, sorts, filters and shows a grid, and Back, reload and the
    phone's width keep it usable."""
    from selenium.webdriver.common.by import By

    tree, site = work / "archive", work / "archive-site"
    tree.mkdir()
    for i in range(ARCHIVE_MAPS):
        folder = tree / f"d{i // 100:02d}"
        folder.mkdir(exist_ok=True)
        (folder / f"m{i:05d}.pud").write_bytes(
            small_map(b"Generated %d" % i, 32, 1 + i % 8, (i * 7919) % 65000 + 1))
    # Without the viewer: a map's page here is checked as readers without
    # scripts see it, its static marks tapped on a phone.
    subprocess.run([cli, "catalog", str(tree), "-o", str(site), "--jobs", "2"], check=True,
                   env=dict(os.environ, TARNWICK_WEB_DIR=str(work / "no-viewer")))
    driver.set_window_size(1280, 1000)
    driver.get((site / "index.html").as_uri())

    def drawn():
        return driver.execute_script(
            "return Array.from(document.querySelectorAll('#maps tbody tr[data-path]'),"
            " r => r.dataset.path);")

    shown = driver.find_element(By.ID, "shown")
    check(shown.text == f"Showing {ARCHIVE_MAPS} of {ARCHIVE_MAPS} maps", f"count: {shown.text!r}")
    check(0 < len(drawn()) < 40, f"only the rows in view are drawn: {len(drawn())}")
    check(drawn()[0] == "d00/m00000.pud", f"first row: {drawn()[:1]}")

    # Far down the list: the rows there are drawn and the header stays in view.
    driver.execute_script("window.scrollTo(0, document.body.scrollHeight / 2)")
    driver.execute_script("return new Promise(r => requestAnimationFrame(() => r()))")
    middle = drawn()
    index = int(middle[len(middle) // 2][5:10])
    check(ARCHIVE_MAPS / 4 < index < ARCHIVE_MAPS * 3 / 4, f"rows halfway down: {middle[:3]}")
    top = driver.execute_script(
        "return document.querySelector(\"#maps th[data-name='path']\").getBoundingClientRect().top")
    check(abs(top) < 1, f"the header stays in view: {top}")
    steps.shot("archive-middle")

    # The page's own clock: sorting and filtering the archive.
    sort_ms = driver.execute_script(
        "const b = document.querySelector(\"th[data-name='gold'] button\");"
        "const t = performance.now(); b.click(); b.click(); return (performance.now() - t) / 2;")
    gold = [int(v) for v in driver.execute_script(
        "return Array.from(document.querySelectorAll('#maps tbody tr[data-path] td:nth-child(7)'),"
        " c => c.dataset.value);")]
    check(gold == sorted(gold, reverse=True) and gold[0] == max((i * 7919) % 65000 + 1
                                                                for i in range(ARCHIVE_MAPS)) * 2500,
          f"gold sorted downwards from the most: {gold[:5]}")
    filter_ms = driver.execute_script(
        "const q = document.getElementById('text'); const t = performance.now();"
        "q.value = 'm0001'; q.dispatchEvent(new Event('input')); return performance.now() - t;")
    check(shown.text == f"Showing 10 of {ARCHIVE_MAPS} maps", f"filtered: {shown.text!r}")
    print(f"{ARCHIVE_MAPS} maps: sort {sort_ms:.1f} ms, filter {filter_ms:.1f} ms")
    driver.find_element(By.ID, "text").clear()
    driver.execute_script("document.getElementById('text').dispatchEvent(new Event('input'))")

    # The grid, kept through a reload, with its position.
    driver.find_element(By.ID, "view").click()
    check("view=grid" in driver.current_url, f"grid in the address: {driver.current_url}")
    cells = driver.find_elements(By.CSS_SELECTOR, "#grid figure")
    check(0 < len(cells) < 200 and not driver.find_element(By.ID, "maps").is_displayed(),
          f"the grid shows pictures in view: {len(cells)}")
    driver.execute_script("window.scrollTo(0, 3000)")
    driver.execute_script("return new Promise(r => setTimeout(r, 400))")
    first = driver.execute_script("return document.querySelector('#grid figure').dataset.path")
    driver.refresh()
    check(driver.find_element(By.ID, "grid").is_displayed(), "reload keeps the grid")
    again = driver.execute_script("return document.querySelector('#grid figure').dataset.path")
    check(again == first, f"reload keeps the position: {again} after {first}")
    steps.shot("archive-grid")

    # Back from a map page to the list at the place it was left.
    driver.find_element(By.ID, "view").click()
    driver.execute_script("window.scrollTo(0, 20000)")
    driver.execute_script("return new Promise(r => setTimeout(r, 400))")
    before = drawn()
    link = driver.find_element(By.CSS_SELECTOR, f"tr[data-path='{before[len(before) // 2]}'] td.path a")
    link.click()
    check("index.html" in driver.current_url and "/maps/" in driver.current_url, "a map page opened")
    driver.back()
    driver.execute_script("return new Promise(r => setTimeout(r, 200))")
    check(drawn() == before, f"Back returns to the rows left: {drawn()[:2]} for {before[:2]}")

    # A phone: cards without sideways scrolling, and a tapped mine's amount in view.
    driver.set_window_size(390, 844)
    driver.get((site / "index.html").as_uri())
    widths = driver.execute_script(
        "return [document.documentElement.scrollWidth, document.documentElement.clientWidth,"
        " getComputedStyle(document.querySelector('#maps tbody tr[data-path]')).display];")
    check(widths[0] <= widths[1] and widths[2] == "block", f"cards at phone width: {widths}")
    steps.shot("archive-phone")
    driver.find_element(By.CSS_SELECTOR, "#maps tbody tr[data-path] td.path a").click()
    mine = driver.find_elements(By.CSS_SELECTOR, ".picture .site")[-1]
    driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", mine)
    mine.click()
    status = driver.execute_script(
        "const s = document.getElementById('status'); const r = s.getBoundingClientRect();"
        "return [s.textContent, r.top >= 0 && r.bottom <= innerHeight];")
    check(status[0].startswith("Gold Mine: ") and status[1], f"tapped mine in view: {status}")
    steps.shot("archive-phone-mine")


def main() -> int:
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    cli, samples, work = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    viewer = pathlib.Path(sys.argv[4])
    if not (viewer / "tarnwick-live.js").exists():
        print(f"the web viewer is missing in {viewer}: build it with scripts/web.sh",
              file=sys.stderr)
        return 1
    # Every catalogue here takes this viewer, whatever is installed.
    os.environ["TARNWICK_WEB_DIR"] = str(viewer)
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
        from selenium.webdriver.support.ui import Select, WebDriverWait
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
    # The same maps without a viewer: the pages as readers without scripts see them.
    static_site = work / "static-site"
    subprocess.run([cli, "catalog", str(tree), "-o", str(static_site)], check=True,
                   env=dict(os.environ, TARNWICK_WEB_DIR=str(work / "no-viewer")))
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
            return [r for r in driver.find_elements(By.CSS_SELECTOR, "#maps tbody tr[data-path]")
                    if r.is_displayed()]

        def column_values(column: int):
            return [int(r.find_elements(By.TAG_NAME, "td")[column].get_attribute("data-value"))
                    for r in visible_rows()]

        def header(label: str):
            return driver.find_element(By.XPATH, f"//th/button[normalize-space()='{label}']")

        # Only the rows in view are drawn: the sorted values shown are the
        # first ones of all the maps sorted.
        def expect_prefix(shown_values, all_values, what):
            check(len(shown_values) > 0 and shown_values == all_values[:len(shown_values)],
                  f"{what}: {shown_values} not the start of {all_values}")

        header("Players").click()
        expect_prefix(column_values(5), sorted(m["playerCount"] for m in catalog["maps"]),
                      "players ascending")
        steps.shot("sorted-by-players")

        header("Gold").click()
        gold = sorted(m["totalGold"] for m in catalog["maps"])
        expect_prefix(column_values(6), gold, "gold ascending as numbers")
        check(gold != sorted(gold, key=str), "the test maps must tell numbers from text")
        header("Gold").click()
        expect_prefix(column_values(6), sorted(gold, reverse=True), "gold descending")
        check("sort=gold" in driver.current_url and "dir=desc" in driver.current_url,
              f"the sort is in the address: {driver.current_url}")
        steps.shot("sorted-by-gold")

        # The keyboard reaches the sort buttons: Enter on a focused header sorts.
        path_button = header("Path")
        path_button.send_keys("\n")
        check(path_button.find_element(By.XPATH, "..").get_attribute("aria-sort") == "ascending",
              "Enter sorts by path")

        text = driver.find_element(By.ID, "text")
        check(text.get_attribute("type") == "search", "the text filter is a search field")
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
        filtered_url = driver.current_url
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
        # Back shows the list as it was left: the filter, its rows and count.
        check(driver.current_url == filtered_url, f"Back keeps the address: {driver.current_url}")
        check(Select(driver.find_element(By.ID, "size")).first_selected_option.text == "32\u00d732",
              "Back keeps the size filter")
        check(len(visible_rows()) == expected and
              driver.find_element(By.ID, "shown").text == f"Showing {expected} of {total} maps",
              "Back shows the filtered rows")

        # A sample map's page from disk: the live picture takes the static
        # pictures' place and reads out the tile under the pointer.
        entry = next(m for m in catalog["maps"] if m["relativePath"] == "samples/forest-64.pud")
        driver.get((site / entry["page"]).as_uri())
        WebDriverWait(driver, 30).until(
            lambda d: d.find_elements(By.CSS_SELECTOR, ".tarnwick-live.live"))
        check(not driver.find_element(By.CLASS_NAME, "pictures").is_displayed(),
              "the live picture takes the static pictures' place")
        live = driver.find_element(By.CSS_SELECTOR, ".tarnwick-live canvas")
        check(live.get_property("width") > 0 and live.is_displayed(), "the live picture is drawn")
        ActionChains(driver).move_to_element(live).perform()
        hover = driver.find_element(By.CSS_SELECTOR, ".tarnwick-live .tw-hover").text
        check(hover.startswith("Tile "), f"live read-out under the pointer: {hover!r}")
        steps.shot("live-page")

        # The index leads to the viewer for maps on the reader's disk.
        driver.get((site / "index.html").as_uri())
        driver.find_element(By.LINK_TEXT, "Open a map from your disk").click()
        check(driver.current_url == (site / "web" / "index.html").as_uri(),
              f"the viewer's page opens: {driver.current_url}")
        check(driver.find_elements(By.ID, "picture") != [], "the viewer shows its picture area")

        # The page without the viewer: pictures, report and the amount of a mine.
        site = static_site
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

        check_archive(driver, cli, work, steps)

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
