#!/usr/bin/env python3
"""The site's bounds on large data sets: no page over 200 KB, no element nested deeper than 32, the
whole site under 3 x the data files, written in at most 5 x one load's wall time.

usage: site_bounds.py TAVREL_CLI TAVREL_SAMPLE_GEN TAVREL_BENCH_SITE FOLDER [--runs N] [--keep]

Two sets are made in FOLDER with tavrel-sample-gen (kept between runs): the 25 MB set (--scale
120) and a set with lucky bags nested 300 levels deep (--scale 110 --deep-bags). For each, one load
(`tavrel-bench-site --load-child`, a fresh process) and one `tavrel-cli export-site` (a fresh
process) run alternately N times (default 3); the medians are compared. The nesting is that of the
tree an HTML parser builds (implied end tags, tbody, html and body counted). Exit status 1 when a
bound is not met. It also tells what a first query of the search downloads at most (search/index.js
and the biggest shard), as stored and as served with gzip, against 300 kB."""

import argparse
import gzip
import os
import shutil
import statistics
import subprocess
import sys
import time
from concurrent.futures import ProcessPoolExecutor
from html.parser import HTMLParser
from pathlib import Path

PAGE_BYTES = 200_000
DEPTH = 32
SIZE_RATIO = 3.0
WALL_RATIO = 5.0
SEARCH_BYTES = 300_000
SETS = [("scale120", ["--scale", "120"]), ("deep-bags", ["--scale", "110", "--deep-bags"])]

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
BLOCKS = {"address", "article", "aside", "blockquote", "details", "div", "dl", "fieldset", "figure", "footer",
          "form", "h1", "h2", "h3", "h4", "h5", "h6", "header", "hr", "main", "nav", "ol", "p", "pre", "section",
          "table", "ul", "summary"}
# A start tag closes the open element of these names, up to the nearest of the stop names.
IMPLIED = {"li": ({"li"}, {"ul", "ol"}), "dt": ({"dt", "dd"}, {"dl"}), "dd": ({"dt", "dd"}, {"dl"}),
           "tr": ({"tr", "td", "th"}, {"table", "tbody", "thead"}), "td": ({"td", "th"}, {"tr", "table"}),
           "th": ({"td", "th"}, {"tr", "table"}), "option": ({"option"}, {"select"})}


class Depth(HTMLParser):
    """The deepest element of the tree a browser builds, as far as the site's markup goes."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = ["html"]
        self.deepest = 1

    def close_to(self, names, stops):
        for i in range(len(self.stack) - 1, -1, -1):
            if self.stack[i] in names:
                del self.stack[i:]
                return
            if self.stack[i] in stops:
                return

    def handle_starttag(self, tag, attrs):
        if tag == "html":
            return
        if tag == "body" and "body" in self.stack:
            return
        if tag in IMPLIED:
            self.close_to(*IMPLIED[tag])
        if tag in BLOCKS:
            self.close_to({"p"}, {"button", "li", "dd", "dt", "td", "th", "div", "main", "body"} - {tag})
        if tag == "tr" and self.stack[-1] == "table":
            self.stack.append("tbody")
        if tag not in {"head", "title", "meta", "link", "style", "script"} and "body" not in self.stack:
            self.stack.append("body")
        if tag in VOID:
            self.deepest = max(self.deepest, len(self.stack) + 1)
            return
        self.stack.append(tag)
        self.deepest = max(self.deepest, len(self.stack))

    def handle_endtag(self, tag):
        if tag in self.stack:
            del self.stack[len(self.stack) - 1 - self.stack[::-1].index(tag):]


def page_facts(path):
    text = Path(path).read_text(encoding="utf-8")
    parser = Depth()
    parser.feed(text)
    parser.close()
    return path, len(text.encode("utf-8")), parser.deepest


def load_wall(bench_site, data):
    result = Path(data).parent / "load-wall.txt"
    subprocess.run([bench_site, "--load-child", str(data), str(result)], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = float(result.read_text())
    result.unlink()
    return wall


def export_wall(cli, data, site):
    if site.exists():
        shutil.rmtree(site)
    start = time.perf_counter()
    subprocess.run([cli, "--dir", str(data), "export-site", str(site)], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def files_bytes(root):
    return sum(p.stat().st_size for p in Path(root).rglob("*") if p.is_file())


def measure(args, name, generate):
    data = Path(args.folder) / name
    if not (data / "data").is_dir():
        data.mkdir(parents=True, exist_ok=True)
        subprocess.run([args.sample_gen, str(data), *generate], check=True)
    site = Path(args.folder) / (name + "-site")
    loads, exports = [], []
    for _ in range(args.runs):
        loads.append(load_wall(args.bench_site, data))
        exports.append(export_wall(args.cli, data, site))
    load, export = statistics.median(loads), statistics.median(exports)
    data_bytes = files_bytes(data / "data")
    site_bytes = files_bytes(site)
    pages = [str(p) for p in site.rglob("*.html")]
    with ProcessPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        facts = list(pool.map(page_facts, pages, chunksize=256))
    biggest = max(facts, key=lambda f: f[1])
    deepest = max(facts, key=lambda f: f[2])
    over = sum(1 for f in facts if f[1] > PAGE_BYTES)
    too_deep = sum(1 for f in facts if f[2] > DEPTH)
    print(f"{name}: data {data_bytes / 1e6:.1f} MB; site {len(facts)} pages, "
          f"{sum(1 for p in site.rglob('*') if p.is_file())} files, {site_bytes / 1e6:.1f} MB "
          f"({site_bytes / data_bytes:.2f} x the data)")
    print(f"  biggest page {biggest[1] / 1e3:.1f} KB ({Path(biggest[0]).relative_to(site)}), {over} over "
          f"{PAGE_BYTES / 1e3:.0f} KB; deepest nesting {deepest[2]} ({Path(deepest[0]).relative_to(site)}), "
          f"{too_deep} deeper than {DEPTH}")
    print(f"  load {load:.3f} s, export-site {export:.3f} s ({export / load:.2f} x one load), "
          f"median of {args.runs}")
    # A first query loads search/index.js and the shard of its first character.
    first = (site / "search" / "index.js").read_bytes()
    shards = [p for p in (site / "search").iterdir() if p.name != "index.js"]
    raw = max(shards, key=lambda p: p.stat().st_size)
    heaviest_raw = len(first) + raw.stat().st_size
    heaviest_gzip = len(gzip.compress(first)) + len(gzip.compress(raw.read_bytes()))
    print(f"  a first query downloads at most {heaviest_raw / 1e3:.0f} kB ({raw.name}), "
          f"{heaviest_gzip / 1e3:.0f} kB served with gzip; {len(shards)} shards")
    met = {"pages <= 200 KB": over == 0, "nesting <= 32": too_deep == 0,
           "site < 3 x data": site_bytes < SIZE_RATIO * data_bytes, "wall <= 5 x load": export <= WALL_RATIO * load,
           "first query <= 300 kB (gzip)": heaviest_gzip <= SEARCH_BYTES}
    print("  " + ", ".join(f"{k}: {'met' if v else 'NOT met'}" for k, v in met.items()))
    if not args.keep:
        shutil.rmtree(site)
    return all(met.values())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("sample_gen")
    parser.add_argument("bench_site")
    parser.add_argument("folder")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--keep", action="store_true", help="keep the sites written")
    args = parser.parse_args()
    ok = [measure(args, name, generate) for name, generate in SETS]
    return 0 if all(ok) else 1


if __name__ == "__main__":
    sys.exit(main())
