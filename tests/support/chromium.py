"""Headless Chromium under Selenium for the browser tests and benchmarks.

start() fails with a message naming the Debian package to install when
Chromium, its driver or Selenium is missing: a browser test that cannot run
must not pass.
"""
import pathlib
import tempfile

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


class Missing(Exception):
    """What is missing to run the browser, and how to get it."""


def start(profile_parent: pathlib.Path, width: int = 1280, height: int = 1000,
          language: str = ""):
    """A fresh headless Chromium (its own profile below `profile_parent`) that
    keeps the console's messages for get_log("browser"). With `language`
    ("de", "ru-RU,ru"), that is what the browser's languages are."""
    for tool, package in ((CHROMIUM, "chromium"), (CHROMEDRIVER, "chromium-driver")):
        if not pathlib.Path(tool).exists():
            raise Missing(f"{tool} is missing: install {package} (scripts/deps.sh)")
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
    except ImportError:
        raise Missing("Selenium is missing: install python3-selenium (scripts/deps.sh)") from None
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    profile_parent.mkdir(parents=True, exist_ok=True)
    profile = tempfile.mkdtemp(prefix="chromium-", dir=profile_parent)
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
                     f"--user-data-dir={profile}", f"--window-size={width},{height}"):
        options.add_argument(argument)
    if language:
        options.add_argument(f"--lang={language.split(',')[0]}")
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
