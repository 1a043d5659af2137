#!/usr/bin/env python3
"""How fast the exported site answers a player, in headless Chromium from file://: the index's
first contentful paint, and the search's answer to a common character, a pinyin query and a rare
name, timed inside the page (median of several runs). The data set is the generated one at
--scale 110 (about 24 MB), made once in FOLDER/scale-110 (--data DIR or --dir DIR: a set of your
own, the sample say); the site is written anew in FOLDER/site.

usage: site_browser_bench.py TAVREL_CLI TAVREL_SAMPLE_GEN FOLDER [--runs N] [--scale N] [--data DIR] [--regenerate]
Goals: first paint <= 1000 ms, a search answer <= 100 ms; exits 1 when one is missed."""

import argparse
import collections
import json
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path
from urllib.parse import quote

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "site"))
import site_browser  # noqa: E402

PAINT_GOAL_MS = 1000
SEARCH_GOAL_MS = 100


def queries(data):
    """A common character, the full pinyin of a name and a rare name, from the site's names."""
    search = data["search"]
    names = [e[0] for e in search["entries"] if e[0]]
    counts = collections.Counter(c for name in names for c in set(name) if ord(c) > 127)
    common = counts.most_common(1)[0][0]
    readings = search["readings"]
    pinyin_name = next(n for n in names if len(n) >= 3 and all(c in readings for c in n))
    pinyin = "".join(readings[c].split(" ")[0] for c in pinyin_name)
    name_counts = collections.Counter(names)
    rare = min((n for n in names if name_counts[n] == 1 and len(n) >= 2),
               key=lambda n: (sum(counts[c] for c in n if c in counts), n))
    return [("common character", common), ("pinyin of " + pinyin_name, pinyin), ("rare name", rare)]


def first_paint(driver, url):
    driver.get(url)
    for _ in range(100):
        paints = {p["name"]: p["startTime"] for p in driver.execute_script(
            "return performance.getEntriesByType('paint').map(p => ({name: p.name, startTime: p.startTime}));")}
        if "first-contentful-paint" in paints:
            ready = driver.execute_script(
                "const n = performance.getEntriesByType('navigation')[0];"
                "return [n.domContentLoadedEventEnd, n.loadEventEnd];")
            return paints["first-contentful-paint"], ready
        time.sleep(0.05)
    raise SystemExit("no first-contentful-paint entry")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli")
    parser.add_argument("sample_gen")
    parser.add_argument("folder", type=Path)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--scale", type=int, default=110)
    parser.add_argument("--data", "--dir", type=Path, help="a folder with a data folder to use instead (the sample)")
    parser.add_argument("--regenerate", action="store_true", help="generate the set again")
    args = parser.parse_args()

    data_dir = args.data or args.folder / f"scale-{args.scale}"
    if not args.data and (args.regenerate or not (data_dir / "data").is_dir()):
        subprocess.run([args.sample_gen, str(data_dir), "--scale", str(args.scale)], check=True,
                       stdout=subprocess.DEVNULL)
    size = sum(f.stat().st_size for f in (data_dir / "data").iterdir()) / 1e6
    if (args.folder / "site").exists():
        shutil.rmtree(args.folder / "site")
    started = time.monotonic()
    site = site_browser.write_site(args.cli, data_dir, args.folder / "site")
    written = time.monotonic() - started
    data = site_browser.load_data(site)
    print(f"data {size:.1f} MB; site written in {written:.1f} s: index.html "
          f"{(site / 'index.html').stat().st_size / 1e6:.2f} MB, search shards "
          f"{sum(p.stat().st_size for p in (site / 'search').iterdir()) / 1e6:.2f} MB, "
          f"{len(data['search']['entries'])} names")

    browser = site_browser.Browser()
    try:
        driver = browser.driver
        url = "file://" + quote(str(site / "index.html"))
        paints, readies, loads = [], [], []
        for _ in range(args.runs):
            paint, (ready, loaded) = first_paint(driver, url)
            paints.append(paint)
            readies.append(ready)
            loads.append(loaded)
        paint = statistics.median(paints)
        print(f"first contentful paint: median {paint:.0f} ms of {args.runs} loads "
              f"({', '.join(f'{p:.0f}' for p in paints)}); the search box shown (site.js run, DOMContentLoaded) "
              f"median {statistics.median(readies):.0f} ms, load event {statistics.median(loads):.0f} ms")
        # The first query after a load, as a player's first key finds the page.
        first = driver.execute_async_script(site_browser.SEARCH_SCRIPT, queries(data)[0][1])["ms"]
        print(f"first search after the load: {first:.1f} ms")
        answers = []
        for label, text in queries(data):
            times, found = [], None
            for _ in range(args.runs):
                driver.execute_async_script(site_browser.SEARCH_SCRIPT, "")
                answer = driver.execute_async_script(site_browser.SEARCH_SCRIPT, text)
                times.append(answer["ms"])
                found = answer["status"]
            ms = statistics.median(times)
            answers.append(ms)
            print(f"search {label} {text!r}: median {ms:.1f} ms ({', '.join(f'{t:.1f}' for t in times)}); {found}")
        search = statistics.median(answers)
        answers.append(first)
        print(f"search answer: median {search:.1f} ms of the three queries; slowest {max(answers):.1f} ms, "
              "the first after the load included")
    finally:
        browser.close()
    missed = [f"first paint {paint:.0f} ms > {PAINT_GOAL_MS} ms"] if paint > PAINT_GOAL_MS else []
    if max(answers) > SEARCH_GOAL_MS:
        missed.append(f"a search answer {max(answers):.1f} ms > {SEARCH_GOAL_MS} ms")
    print("goals met" if not missed else "goals missed: " + "; ".join(missed))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
