#!/usr/bin/env python3
"""Figures of the web viewer in headless Chromium, one run:
- the site's size, every file gzipped (-9);
- from choosing a 128 x 128 map in the file chooser to its picture on the
  canvas, by the page's clock (median of RUNS choices);
- the page's time for the GIF at 768 and the report of that map through
  window.tarnwick after five runs to warm up: median of RUNS by the page's
  clock, and the mean CPU time of the page's thread.
Usage: page_bench.py [SITE_DIR] [MAP] [RUNS]
"""
import base64
import gzip
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "support"))
import chromium  # noqa: E402

PICTURE_AND_REPORT = """
const [b64, name, warmups, runs, done] = arguments;
const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
(async () => {
    await tarnwick.ready;
    const times = [];
    for (let i = 0; i < warmups + runs; ++i) {
        const start = performance.now();
        await tarnwick.picture(bytes, {size: 768, format: 'gif'});
        await tarnwick.report(bytes, name);
        if (i >= warmups) times.push(performance.now() - start);
    }
    done(times);
})();
"""


def main() -> int:
    site = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build-web/site").resolve()
    map_path = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else "samples/forest-128.pud").resolve()
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20

    sizes = {p.name: len(gzip.compress(p.read_bytes(), 9)) for p in sorted(site.iterdir())}
    print(f"site gzipped: {sum(sizes.values()) / 1024:.1f} KiB "
          + ", ".join(f"{n} {s / 1024:.1f}" for n, s in sizes.items()))

    with tempfile.TemporaryDirectory(prefix="page-bench-") as profiles:
        measure(chromium.start(pathlib.Path(profiles)), site, map_path, runs)
    return 0


def measure(driver, site: pathlib.Path, map_path: pathlib.Path, runs: int):
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
    driver.set_script_timeout(120)
    try:
        driver.get((site / "index.html").as_uri())
        wait = WebDriverWait(driver, 20)
        wait.until(lambda d: d.find_element(By.ID, "status").text == "Open a map to begin")
        chooser = driver.find_element(By.ID, "open")
        shown = []
        for i in range(runs + 2):
            before = driver.execute_script("return window.tarnwickViewer.shown")
            chooser.send_keys(str(map_path))
            wait.until(lambda d: d.execute_script("return window.tarnwickViewer.shown") > before)
            if i >= 2:
                shown.append(driver.execute_script("return window.tarnwickViewer.lastShowMs"))
        print(f"choose to picture, {map_path.name}: median {statistics.median(shown):.1f} ms, "
              f"max {max(shown):.1f} ms ({runs} choices)")
        # The page's main thread's CPU time (Chromium's ThreadTime) tells the
        # work apart from the waits of a busy machine, which its clock counts.
        driver.execute_cdp_cmd("Performance.enable", {})

        def thread_seconds():
            metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
            return next(m["value"] for m in metrics if m["name"] == "ThreadTime")

        encoded = base64.b64encode(map_path.read_bytes()).decode()
        driver.execute_async_script(PICTURE_AND_REPORT, encoded, map_path.name, 5, 0)
        before = thread_seconds()
        times = driver.execute_async_script(PICTURE_AND_REPORT, encoded, map_path.name, 0, runs)
        cpu_ms = (thread_seconds() - before) * 1000 / runs
        print(f"page: GIF at 768 + report of {map_path.name}: median {statistics.median(times):.2f} ms "
              f"by the page's clock, {cpu_ms:.2f} ms CPU of its thread ({runs} runs)")
    finally:
        driver.quit()


if __name__ == "__main__":
    sys.exit(main())
