"""What the site tests and the site benchmark share: writing a site with tavrel-cli, and a headless
Chromium driven by selenium (Debian's chromium, chromium-driver and python3-selenium)."""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SKIP = 77  # ctest's SKIP_RETURN_CODE for the browser test

INSTALL_HINT = ("install them with scripts/install-deps.sh (Debian: apt-get install chromium chromium-driver "
                "python3-selenium), or set TAVREL_SKIP_BROWSER=1 to skip the browser test")


def missing(what):
    """Stops the run: skipped when TAVREL_SKIP_BROWSER=1 asks for it, a failure otherwise."""
    if os.environ.get("TAVREL_SKIP_BROWSER") == "1":
        print(f"SKIP: {what} (TAVREL_SKIP_BROWSER=1)")
        sys.exit(SKIP)
    print(f"FAIL: {what}: {INSTALL_HINT}", file=sys.stderr)
    sys.exit(1)


def write_site(cli, data_dir, out):
    """`tavrel-cli --dir DATA export-site OUT`; the folder OUT is written anew."""
    out = Path(out)
    if out.exists():
        shutil.rmtree(out)
    out.parent.mkdir(parents=True, exist_ok=True)
    run = subprocess.run([str(cli), "--dir", str(data_dir), "export-site", str(out)],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0 or not (out / "index.html").is_file():
        raise SystemExit(f"export-site failed ({run.returncode}):\n{run.stdout}\n{run.stderr}")
    return out


def load_data(site):
    """data.json and the files it names, as one object: {"title", "fields", "characters", "items",
    "bags", "drop_tables", "search"}, each kind's records joined in order across its files."""
    import json
    site = Path(site)
    index = json.loads((site / "data.json").read_text(encoding="utf-8"))
    data = {"title": index["title"], "fields": index["fields"]}
    for kind, paths in index["files"].items():
        parts = [json.loads((site / path).read_text(encoding="utf-8")) for path in paths]
        data[kind] = parts[0] if kind == "search" else [record for part in parts for record in part]
    return data


def find_program(env, names):
    chosen = os.environ.get(env)
    if chosen:
        return chosen if shutil.which(chosen) else None
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    return None


class Browser:
    """A headless Chromium with a profile of its own, ended with close()."""

    def __init__(self):
        if os.environ.get("TAVREL_SKIP_BROWSER") == "1":
            missing("the browser test is skipped")
        try:
            from selenium import webdriver
            from selenium.webdriver.chrome.service import Service
        except ImportError:
            missing(f"the Python module selenium is missing for {sys.executable}")
        chromium = find_program("CHROMIUM", ["chromium", "chromium-browser"])
        if not chromium:
            missing("no chromium on PATH (nor in the CHROMIUM setting)")
        driver_path = find_program("CHROMEDRIVER", ["chromedriver"])
        if not driver_path:
            missing("no chromedriver on PATH (nor in the CHROMEDRIVER setting)")
        self.profile = tempfile.mkdtemp(prefix="tavrel-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = chromium
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--window-size=1280,900", f"--user-data-dir={self.profile}"):
            options.add_argument(flag)
        # Chromium's sandbox cannot start as root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        try:
            self.driver = webdriver.Chrome(service=Service(executable_path=driver_path), options=options)
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        self.driver.set_page_load_timeout(60)
        self.driver.set_script_timeout(60)

    def viewport(self, width, height, phone=False):
        """The page's viewport exactly, a phone's (its meta viewport heeded, touch) or a desktop's."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": phone})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": phone})

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


# Types TEXT into #find as the page's own input event does, and times inside the page how long the
# answer takes to be in the DOM and laid out (the search's shards loaded first, when the page has
# not loaded them yet: the time is the answer's once they are there). Returns the time, the names
# shown and the status. Run with execute_async_script.
SEARCH_SCRIPT = """
const done = arguments[arguments.length - 1];
const input = document.getElementById('find');
const results = document.getElementById('results');
const status = document.getElementById('find-status');
const text = arguments[0];
function ask() {
  input.value = text;
  const start = performance.now();
  input.dispatchEvent(new Event('input', {bubbles: true}));
  void results.offsetHeight;
  const ms = performance.now() - start;
  if (status.textContent.startsWith('正在载入搜索')) {
    setTimeout(ask, 10);
    return;
  }
  done({ms: ms, names: Array.from(results.querySelectorAll('a'), a => a.textContent),
        status: status.textContent});
}
ask();
"""
