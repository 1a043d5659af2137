#!/usr/bin/env python3
"""Lighthouse on the site of the 25 MB set: the index and the heaviest item page, on Lighthouse's
mobile profile (its default: a phone's screen, simulated slow 4G and a slowed processor), served
with gzip by a local server. Goals: performance >= 90, accessibility 100, SEO 100.

usage: site_lighthouse.py TAVREL_CLI TAVREL_SAMPLE_GEN FOLDER [--scale N] [--chromium PATH]

Lighthouse is npm's `lighthouse`, installed from bench/lighthouse/package.json into
FOLDER/lighthouse (npm install, once); Chromium is Debian's. The data set and its site are made
in FOLDER (the set is kept between runs). Exit status 1 when a goal is not met."""

import argparse
import gzip
import http.server
import json
import shutil
import subprocess
import sys
import threading
from functools import partial
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "site"))
import site_browser  # noqa: E402

GOALS = {"performance": 90, "accessibility": 100, "seo": 100}
COMPRESSED = {".html", ".css", ".js", ".json", ".ico"}


class GzipHandler(http.server.SimpleHTTPRequestHandler):
    """The site's files, gzip-compressed for a client that asks for it, as a static host serves."""

    def log_message(self, *args):
        pass

    def send_head(self):
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if (not path.is_file() or path.suffix not in COMPRESSED
                or "gzip" not in self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        body = gzip.compress(path.read_bytes(), 6)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "max-age=600")
        self.end_headers()
        import io
        return io.BytesIO(body)


def serve(site):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), partial(GzipHandler, directory=str(site)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def lighthouse_program(folder):
    install = folder / "lighthouse"
    program = install / "node_modules" / ".bin" / "lighthouse"
    if not program.exists():
        install.mkdir(parents=True, exist_ok=True)
        shutil.copy(Path(__file__).resolve().parent / "lighthouse" / "package.json", install / "package.json")
        subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--ignore-scripts"], cwd=install, check=True)
    return program


def audit(program, chromium, url, report):
    subprocess.run([str(program), url, f"--chrome-path={chromium}",
                    "--chrome-flags=--headless=new --no-sandbox --disable-gpu",
                    "--only-categories=performance,accessibility,seo", "--output=json",
                    f"--output-path={report}", "--quiet"], check=True)
    result = json.loads(Path(report).read_text(encoding="utf-8"))
    scores = {name: round(category["score"] * 100) for name, category in result["categories"].items()}
    audits = result["audits"]
    metrics = {key: audits[key]["displayValue"] for key in
               ("first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "speed-index")}
    failing = [a["id"] for a in audits.values()
               if a.get("score") is not None and a["score"] < 1 and a.get("scoreDisplayMode") == "binary"]
    return scores, metrics, failing


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("sample_gen")
    parser.add_argument("folder", type=Path)
    parser.add_argument("--scale", type=int, default=120)
    parser.add_argument("--chromium", default=shutil.which("chromium") or "chromium")
    args = parser.parse_args()
    data = args.folder / f"scale{args.scale}"
    if not (data / "data").is_dir():
        subprocess.run([args.sample_gen, str(data), "--scale", str(args.scale)], check=True)
    site = site_browser.write_site(args.cli, data, args.folder / "lighthouse-site")
    heavy = max((site / "item").iterdir(), key=lambda p: p.stat().st_size)
    program = lighthouse_program(args.folder)
    server = serve(site)
    base = f"http://127.0.0.1:{server.server_address[1]}/"
    ok = True
    try:
        for label, page in (("index", "index.html"), ("heaviest item page", "item/" + heavy.name)):
            from urllib.parse import quote
            scores, metrics, failing = audit(program, args.chromium, base + quote(page),
                                             args.folder / f"lighthouse-{label.split()[0]}.json")
            size = (site / page).stat().st_size
            print(f"{label} ({page}, {size / 1e3:.1f} KB): " +
                  ", ".join(f"{k} {v}" for k, v in scores.items()) + "; " +
                  ", ".join(f"{k} {v}" for k, v in metrics.items()))
            if failing:
                print("  audits not passed: " + ", ".join(failing))
            for category, goal in GOALS.items():
                if scores.get(category, 0) < goal:
                    ok = False
                    print(f"  {category} {scores.get(category)} is under its goal {goal}")
    finally:
        server.shutdown()
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
