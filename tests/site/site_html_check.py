#!/usr/bin/env python3
"""The exported web site's HTML and links: every page passes tidy with no warning, every link and
source inside the site names a file that is there, every page can be reached from index.html by
its links, nothing refers outside the site, and every page data.json and the search's index name
is there.

usage: site_html_check.py TAVREL_CLI SAMPLE_DIR SCRATCH_DIR
Needs the tidy program (Debian: apt-get install tidy); fails naming it when it is missing."""

import json
import os
import re
import shutil
import subprocess
import sys
from collections import deque
from concurrent.futures import ThreadPoolExecutor
from html.parser import HTMLParser
from pathlib import Path
from urllib.parse import unquote, urlsplit

sys.path.insert(0, str(Path(__file__).resolve().parent))
import site_browser  # noqa: E402

# The pages hold raw UTF-8 in their hrefs, which HTML5 allows; tidy's fix-uri check predates that
# and would call every such link a warning, so it is turned off.
TIDY = ["-q", "-e", "--show-warnings", "yes", "--fix-uri", "no"]
SHOWN = 5  # failures of each kind printed
URL_ATTRIBUTES = {"href", "src", "action", "srcset", "poster", "data"}
OUTSIDE_IN_CODE = re.compile(r"""(?:https?:|ftp:|(?:url\(\s*|@import\s*|["'`])//)[^\s"'<>)]*""", re.IGNORECASE)


class Links(HTMLParser):
    """The URLs a page's elements refer to, and its text (scripts and styles included)."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.urls = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name in URL_ATTRIBUTES and value is not None:
                self.urls.append((tag, name, value))
            elif name == "style" and value and "url(" in value:
                self.urls.extend((tag, "style", u) for u in re.findall(r"url\(\s*['\"]?([^'\")]+)", value))


def tidy_failures(site, pages, tidy):
    def check(page):
        run = subprocess.run([tidy, *TIDY, str(site / page)], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                             text=True, encoding="utf-8", errors="replace")
        said = run.stderr.strip()
        return (page, run.returncode, said) if run.returncode != 0 or said else None
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        return [f for f in pool.map(check, pages) if f]


def target_of(site, page, url):
    """The file a relative URL of `page` names, or None for a fragment or query alone."""
    parts = urlsplit(url)
    if parts.scheme or parts.netloc or url.startswith("//"):
        return "outside"
    if not parts.path:
        return None
    path = unquote(parts.path)
    base = (site / page).parent
    resolved = Path(os.path.normpath(base / path)) if not path.startswith("/") else Path(path)
    return resolved


def check_links(site, pages):
    """(broken links, outside references, links) with links as {page: [target page]}."""
    broken, outside, graph = [], [], {}
    for page in pages:
        text = (site / page).read_text(encoding="utf-8")
        parser = Links()
        parser.feed(text)
        parser.close()
        graph[page] = []
        for tag, attribute, url in parser.urls:
            target = target_of(site, page, url)
            if target is None:
                continue
            if target == "outside":
                outside.append(f"{page}: <{tag} {attribute}=\"{url}\">")
                continue
            try:
                inside = target.relative_to(site).as_posix()
            except ValueError:
                broken.append(f"{page}: {url} leads out of the site")
                continue
            if not target.is_file():
                broken.append(f"{page}: {url} ({inside} is not in the site)")
            elif inside.endswith(".html"):
                graph[page].append(inside)
    return broken, outside, graph


def unreachable(graph):
    seen = {"index.html"}
    queue = deque(["index.html"])
    while queue:
        for target in graph.get(queue.popleft(), []):
            if target not in seen:
                seen.add(target)
                queue.append(target)
    return sorted(set(graph) - seen)


def outside_in_text(site):
    """Addresses outside the site in its stylesheets and scripts: any http: or https: URL, and a
    url(), @import or string that starts with //. (A page's text may hold // as data does.)"""
    found = []
    for path in sorted(site.rglob("*")):
        if path.suffix not in (".css", ".js") or not path.is_file():
            continue
        for match in OUTSIDE_IN_CODE.finditer(path.read_text(encoding="utf-8")):
            found.append(f"{path.relative_to(site).as_posix()}: {match.group(0)[:80]}")
    return found


def data_pages_missing(site):
    """The pages data.json names (each record's "page") and those the search leads to (a folder
    of "folders" and the entry's file, else its name and .html), where the site has no such file."""
    data = site_browser.load_data(site)
    named = [(kind, r["page"]) for kind in ("characters", "items", "bags", "drop_tables") for r in data[kind]]
    search = data["search"]
    named += [("search", search["folders"][e[1]] + (e[2] if len(e) > 2 else e[0] + ".html"))
              for e in search["entries"]]
    return [f"{kind}: {page}" for kind, page in named if not (site / page).is_file()]


def report(title, failures):
    if not failures:
        return 0
    print(f"FAIL: {title}: {len(failures)}", file=sys.stderr)
    for failure in failures[:SHOWN]:
        print(f"  {failure}", file=sys.stderr)
    return 1


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    cli, sample, scratch = sys.argv[1:]
    tidy = shutil.which(os.environ.get("TIDY", "tidy"))
    if not tidy:
        print("FAIL: the tidy program is missing: install it with scripts/install-deps.sh "
              "(Debian: apt-get install tidy)", file=sys.stderr)
        return 1
    site = site_browser.write_site(cli, sample, Path(scratch) / "site")
    pages = sorted(p.relative_to(site).as_posix() for p in site.rglob("*.html"))
    if not pages or "index.html" not in pages:
        print("FAIL: the site has no index.html", file=sys.stderr)
        return 1

    failed = 0
    tidied = tidy_failures(site, pages, tidy)
    failed += report("pages tidy finds fault with",
                     [f"{page} (exit {code}): " + " | ".join(said.splitlines()[:3]) for page, code, said in tidied])
    broken, outside, graph = check_links(site, pages)
    failed += report("links to files the site does not have", broken)
    failed += report("references outside the site", outside + outside_in_text(site))
    failed += report("pages no link from index.html leads to", unreachable(graph))
    failed += report("pages data.json or the search names that the site does not have", data_pages_missing(site))
    links = sum(len(t) for t in graph.values())
    print(f"{len(pages)} pages, {links} links between them: "
          + ("all pass" if not failed else f"{failed} kinds of failure"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
