#!/usr/bin/env python3
"""The exported web site as a player uses it, in headless Chromium from file://: the search as you
type (characters, pinyin, traditional characters, ?q=), the links between the pages, console
messages, and the layout at a desktop's and a phone's width.

usage: site_browser_test.py TAVREL_CLI SAMPLE_DIR SCRATCH_DIR
Exits 77 (skipped) when TAVREL_SKIP_BROWSER=1; fails naming what to install when Chromium,
ChromeDriver or selenium is missing."""

import bisect
import json
import subprocess
import sys
import unittest
from pathlib import Path
from urllib.parse import quote, unquote, urlsplit

sys.path.insert(0, str(Path(__file__).resolve().parent))
import site_browser  # noqa: E402

SEARCH_GOAL_MS = 100
ARGS = {}


def shown(name):
    """A name as the pages show it."""
    return name or "（无名）"


def file_url(path, query=""):
    return "file://" + quote(str(path)) + query


class SiteInBrowser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(ARGS["scratch"])
        cls.scratch.mkdir(parents=True, exist_ok=True)
        cls.site = site_browser.write_site(ARGS["cli"], ARGS["sample"], cls.scratch / "site")
        cls.data = site_browser.load_data(cls.site)
        cls.browser = site_browser.Browser()
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    # --- helpers -----------------------------------------------------------------------------

    def open(self, page, query=""):
        """Opens a page of the site; the page must log no error or warning of its own."""
        self.driver.get(file_url(self.site / page, query))
        self.assert_quiet(page)

    def assert_quiet(self, page):
        logged = [e for e in self.driver.get_log("browser") if e.get("level") in ("SEVERE", "WARNING")]
        self.assertEqual(logged, [], f"console messages on {page}")

    def current_page(self):
        """The page the browser shows, as a path inside the site."""
        path = Path(unquote(urlsplit(self.driver.current_url).path))
        return path.relative_to(self.site).as_posix()

    def h1(self):
        return self.driver.find_element("css selector", "h1").text

    def search(self, text):
        return self.driver.execute_async_script(site_browser.SEARCH_SCRIPT, text)

    def unique(self, records):
        counts = {}
        for r in records:
            counts[r["name"]] = counts.get(r["name"], 0) + 1
        return [r for r in records if counts[r["name"]] == 1 and r["name"]]

    def click_link(self, scope_css, text):
        links = [a for a in self.driver.find_elements("css selector", scope_css + " a") if a.text == text]
        self.assertTrue(links, f"no link {text!r} in {scope_css} on {self.current_page()}")
        links[0].click()

    def pinyin_cases(self):
        """(query, name) pairs: full pinyin and initials of names whose characters all have a
        reading, and names written with a traditional character the index knows."""
        search = self.data["search"]
        readings, simplify = search["readings"], search["simplify"]
        to_traditional = {simple: trad for trad, simple in simplify.items()}
        cases = []
        for record in self.unique(self.data["characters"]):
            name = record["name"]
            if len(name) >= 2 and all(c in readings for c in name) and len(cases) < 4:
                first = [readings[c].split(" ")[0] for c in name]
                cases.append(("".join(first), name))
                cases.append(("".join(s[0] for s in first), name))
        traditional = [r["name"] for r in self.unique(self.data["characters"] + self.data["items"])
                       if any(c in to_traditional for c in r["name"])]
        for name in traditional[:2]:
            cases.append(("".join(to_traditional.get(c, c) for c in name), name))
        return cases

    # --- the index and its search ------------------------------------------------------------

    def test_index_loads_quietly_with_its_search(self):
        self.open("index.html")
        self.assertTrue(self.driver.find_element("id", "find").is_displayed(), "#find is hidden")
        self.assertEqual(self.driver.find_element("id", "results").text, "")

    def test_a_typed_name_is_answered_within_the_goal(self):
        self.open("index.html")
        names = [r["name"] for r in self.unique(self.data["characters"])[:3]] + \
                [r["name"] for r in self.unique(self.data["items"])[:3]]
        for name in names:
            with self.subTest(name=name):
                # The best of three, so that a busy machine (ctest -j) does not decide it.
                times = []
                for _ in range(3):
                    self.search("")
                    answer = self.search(name)
                    self.assertIn(name, answer["names"])
                    times.append(answer["ms"])
                self.assertLessEqual(min(times), SEARCH_GOAL_MS, f"{name}: {times} ms")
        self.assert_quiet("index.html after searching")

    def test_keys_typed_into_the_box_show_the_name(self):
        from selenium.webdriver.support.ui import WebDriverWait
        self.open("index.html")
        name = self.unique(self.data["items"])[0]["name"]
        box = self.driver.find_element("id", "find")
        box.clear()
        box.send_keys(name)
        WebDriverWait(self.driver, 5).until(
            lambda d: name in [a.text for a in d.find_elements("css selector", "#results a")])
        self.assertIn("找到", self.driver.find_element("id", "find-status").text)
        # Enter opens the first result.
        first = self.driver.find_element("css selector", "#results a").text
        box.send_keys("\n")
        WebDriverWait(self.driver, 5).until(lambda d: not d.current_url.endswith("index.html"))
        self.assertEqual(self.h1(), first)

    def test_pinyin_and_traditional_queries_find_their_names(self):
        self.open("index.html")
        cases = self.pinyin_cases()
        self.assertGreaterEqual(len(cases), 4, "the sample has too few names to ask for")
        for query, name in cases:
            with self.subTest(query=query, name=name):
                answer = self.search(query)
                self.assertIn(name, answer["names"], answer["status"])

    def test_the_search_finds_what_the_program_finds(self):
        # The page's search against find-character and find-item on the same data, for queries
        # of each kind the search reads (text, traditional, full pinyin, initials, zh/ch/sh, u for
        # ü, spaces); capitals are left out, as the character search keeps their case.
        self.open("index.html")
        cases = [q for q, _ in self.pinyin_cases()] + [
            "恶鬼", "邪", "role", "role_", "_", "5f", "qiao xuan", "x y", "lv", "lu", "nv", "ch", "shi", "jian", "uan",
            "ian", "i", "zzq",
            # as an input method in full-width mode types them
            "ｊｉａｎ", "ｑｉａｏ　ｘｕａｎ", "ｒｏｌｅ＿", "５ｆ"]
        for query in cases:
            with self.subTest(query=query):
                expected = {}
                for kind, command in (("角色", "find-character"), ("物品", "find-item")):
                    run = subprocess.run([ARGS["cli"], "--dir", ARGS["sample"], "--json", command, query],
                                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
                    expected[kind] = sorted(m["name"] for m in json.loads(run.stdout)["matches"])
                answer = self.search(query)
                if "显示前" in answer["status"]:
                    # More than the page shows at once (a large set): every answer, as its link shows them.
                    from selenium.webdriver.support.ui import WebDriverWait
                    found = int(answer["status"].split(" ")[1])
                    self.open("index.html", "?all&q=" + quote(query))
                    WebDriverWait(self.driver, 30).until(
                        lambda d: len(d.find_elements("css selector", "#results li")) == found)
                tagged = self.driver.execute_script(
                    "return Array.from(document.querySelectorAll('#results li'),"
                    " li => [li.firstChild.textContent, li.lastChild.textContent]);")
                found = {kind: sorted(n for k, n in tagged if k == kind) for kind in expected}
                self.assertEqual(found, expected)

    def test_a_query_nothing_matches_says_so(self):
        self.open("index.html")
        answer = self.search("zzzzqqqq")
        self.assertEqual(answer["names"], [])
        self.assertIn("没有找到", answer["status"])
        cleared = self.search("")
        self.assertEqual((cleared["names"], cleared["status"]), ([], ""))

    def test_a_query_in_the_address_fills_the_box(self):
        name = self.unique(self.data["characters"])[1]["name"]
        from selenium.webdriver.support.ui import WebDriverWait
        self.open("index.html", "?q=" + quote(name))
        self.assertEqual(self.driver.find_element("id", "find").get_attribute("value"), name)
        WebDriverWait(self.driver, 5).until(
            lambda d: name in [a.text for a in d.find_elements("css selector", "#results a")])

    def test_every_page_searches_loading_the_search_only_when_used(self):
        from selenium.webdriver.support.ui import WebDriverWait
        character = self.unique(self.data["characters"])[0]
        item = self.unique(self.data["items"])[0]
        self.open(character["page"])
        shards = "return Array.from(document.querySelectorAll('script[src*=search]'), s => s.src);"
        self.assertEqual(self.driver.execute_script(shards), [])
        # Asked before the search is there, the page says it is loading, then answers.
        said = self.driver.execute_script(
            "const input = document.getElementById('find'); input.value = arguments[0];"
            "input.dispatchEvent(new Event('input', {bubbles: true}));"
            "return document.getElementById('find-status').textContent;", item["name"])
        self.assertEqual(said, "正在载入搜索…")
        WebDriverWait(self.driver, 5).until(
            lambda d: item["name"] in [a.text for a in d.find_elements("css selector", "#results a")])
        self.click_link("#results", item["name"])
        self.assertEqual(self.current_page(), item["page"])
        # Only the index and the shard of the query's first character were loaded.
        self.open(character["page"])
        self.search(item["name"])
        self.assertEqual(len(self.driver.execute_script(shards)), 2)

    def test_results_rank_the_name_then_names_starting_with_it(self):
        names = [r["name"] for r in self.data["characters"] + self.data["items"] + self.data["bags"]]
        # A name others start with, and that others hold further in, where the sample has one.
        ordered = sorted(set(names))

        def others_start_with(n):
            at = bisect.bisect_right(ordered, n)
            return at < len(ordered) and ordered[at].startswith(n)
        starting = [n for n in sorted(set(names), key=lambda n: (len(n), n))
                    if len(n) >= 2 and others_start_with(n)][:50]
        query = next((n for n in starting if any(o != n and n in o and not o.startswith(n) for o in names)),
                     starting[0])
        self.open("index.html")
        answer = self.search(query)
        shown = answer["names"]
        self.assertEqual(shown[0], query, answer["status"])
        starts = [n.lower().startswith(query.lower()) for n in shown if n != query]
        self.assertEqual(starts, sorted(starts, reverse=True), shown)
        self.assertIn(True, starts)

    def test_at_most_100_answers_with_a_link_to_all(self):
        from selenium.webdriver.support.ui import WebDriverWait
        self.open("index.html")
        answer = self.search("s")
        self.assertEqual(len(answer["names"]), 100)
        self.assertIn("显示前 100 个", answer["status"])
        found = int(answer["status"].split(" ")[1])
        self.click_link("#find-status", "显示全部")
        WebDriverWait(self.driver, 5).until(
            lambda d: len(d.find_elements("css selector", "#results a")) == found)

    # --- links between the pages -------------------------------------------------------------

    def test_result_to_character_to_item_and_back_to_index(self):
        items = self.data["items"]
        tables = {t["id"]: t for t in self.data["drop_tables"]}
        character = next(c for c in self.unique(self.data["characters"])
                         if c["drop_id"] in tables and any(e[2] is not None for e in tables[c["drop_id"]]["entries"]))
        self.open("index.html")
        self.search(character["name"])
        self.click_link("#results", character["name"])
        self.assertEqual(self.current_page(), character["page"])
        self.assertEqual(self.h1(), character["name"])
        self.assert_quiet(character["page"])

        entry = next(e for e in tables[character["drop_id"]]["entries"] if e[2] is not None)
        item = items[entry[2]]
        self.click_link("table.drops", shown(entry[0]))
        self.assertEqual(self.current_page(), item["page"])
        self.assertEqual(self.h1(), shown(item["name"]))
        self.assert_quiet(item["page"])

        self.click_link("header", self.data["title"])
        self.assertEqual(self.current_page(), "index.html")

    def test_bag_item_and_bag_page_lead_to_each_other(self):
        items_by_name = {i["name"]: i for i in reversed(self.data["items"])}
        bag = next(b for b in self.unique(self.data["bags"]) if b["name"] in items_by_name)
        item = items_by_name[bag["name"]]
        self.open(item["page"])
        self.click_link("p.kind", "福袋里有什么")
        self.assertEqual(self.current_page(), bag["page"])
        self.assertEqual(self.h1(), bag["name"])
        self.click_link("p.kind", "物品属性和来源")
        self.assertEqual(self.current_page(), item["page"])

    def test_an_item_in_a_bag_links_to_the_bag(self):
        bags = {b["name"]: b for b in reversed(self.data["bags"])}
        item = next(i for i in self.data["items"] if i["in_bags"] and i["in_bags"][0] in bags)
        bag = bags[item["in_bags"][0]]
        self.open(item["page"])
        self.click_link("ul.bags", shown(bag["name"]))
        self.assertEqual(self.current_page(), bag["page"])

    def test_drop_rows_link_exactly_the_items_there_are(self):
        items = self.data["items"]
        # A table with both kinds of row where there is one, else one with a row naming no item.
        def kinds(t):
            return {e[2] is None for e in t["entries"]}
        table = max(self.data["drop_tables"], key=lambda t: (True in kinds(t), len(kinds(t))))
        self.assertIn(True, kinds(table), "the sample has no drop row naming no item")
        self.open(table["page"])
        rows = self.driver.find_elements("css selector", "table.drops tr + tr")
        self.assertEqual(len(rows), len(table["entries"]))
        for row, (name, _, item) in zip(rows, table["entries"]):
            with self.subTest(table=table["id"], name=name):
                cell = row.find_element("css selector", "td")
                links = cell.find_elements("css selector", "a")
                if item is None:
                    self.assertEqual(links, [], "a drop row naming no item is a link")
                    self.assertEqual(cell.find_element("css selector", ".missing").text, shown(name))
                else:
                    self.assertEqual(len(links), 1)
                    href = unquote(urlsplit(links[0].get_attribute("href")).path)
                    self.assertEqual(Path(href).relative_to(self.site).as_posix(), items[item]["page"])

    # --- layout ------------------------------------------------------------------------------

    def test_pages_fit_a_desktop_and_a_phone(self):
        # Screenshots of the index with results and of an item page for a person to look at.
        name = self.unique(self.data["characters"])[0]["name"]
        item = max(self.data["items"], key=lambda i: len(i["name"]) + len(i["in_bags"]) + len(i["dropped_by"]))
        try:
            for label, width, height, phone in (("desktop", 1280, 900, False), ("phone", 360, 740, True)):
                self.browser.viewport(width, height, phone)
                character = max(self.data["characters"], key=lambda c: len(c["places"]))
                table = max(self.data["drop_tables"], key=lambda t: len(t["entries"]))
                # A query of one long word, which the status line repeats, must wrap too.
                for page, query, shot in (("index.html", "?q=" + quote(name[:1]), "index"),
                                          ("index.html", "?q=" + "x" * 80, "index-long-query"),
                                          (item["page"], "", "item"), (character["page"], "", "character"),
                                          (table["page"], "", "drop")):
                    with self.subTest(page=shot, width=width):
                        self.open(page, query)
                        if shot == "index":
                            from selenium.webdriver.support.ui import WebDriverWait
                            WebDriverWait(self.driver, 5).until(
                                lambda d: d.find_elements("css selector", "#results a"))
                        # A phone widens window.innerWidth to what overflows: the page must fit
                        # the width asked for.
                        wide = self.driver.execute_script("return document.documentElement.scrollWidth;")
                        self.assertLessEqual(wide, width, f"{shot} is wider than the {label}'s {width} px")
                        if shot in ("index", "item"):
                            self.driver.save_screenshot(str(self.scratch / f"{shot}-{label}.png"))
        finally:
            self.browser.viewport(1280, 900)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    ARGS.update(cli=sys.argv[1], sample=sys.argv[2], scratch=sys.argv[3])
    program = unittest.main(argv=sys.argv[:1], exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
