#!/usr/bin/env python3
"""Checks the links between the project's guides.

usage: check_links.py ROOT         every relative link and anchor of ROOT's README.md,
                                   CONTRIBUTING.md, ARCHITECTURE.md and docs/*.md
       check_links.py --self-test  the check itself: a broken file, a broken anchor and a
                                   broken reference must each be found, sound links must pass

A link is relative when it names no scheme (http:, https:, mailto:, ...). Its file (or folder)
must exist beside the guide that holds it; an anchor (#part, alone or after a Markdown file) must
be one of that file's headings, named as a Git host names them: lower case, punctuation dropped
except '-' and '_', each blank a '-', a repeated heading suffixed -1, -2, ... Links inside code
(fenced blocks and `spans`) are text, not links. Exits 1 and names each broken link.
"""
import os
import re
import sys
import tempfile

GUIDES = ["README.md", "CONTRIBUTING.md", "ARCHITECTURE.md"]
FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"(`+)(?:.|\n)*?(?<!`)\1(?!`)")
# [text](target "title"), ![alt](target); the text may hold one level of brackets.
INLINE_LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE_DEFINITION = re.compile(r"^\s{0,3}\[([^\]]+)\]:\s*<?(\S+?)>?(?:\s+.*)?$")
REFERENCE_USE = re.compile(r"\[((?:[^\[\]]|\[[^\[\]]*\])+)\]\[([^\]]*)\]")
HEADING = re.compile(r"^\s{0,3}(#{1,6})\s+(.*?)\s*#*\s*$")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


def prose_lines(text, keep_code_spans=False):
    """The lines outside fenced code blocks, with their numbers; code spans blanked out unless
    `keep_code_spans` (a heading's code is part of its name)."""
    lines = []
    fenced = False
    for number, line in enumerate(text.split("\n"), start=1):
        if FENCE.match(line):
            fenced = not fenced
            continue
        if not fenced:
            if not keep_code_spans:
                line = CODE_SPAN.sub(lambda m: " " * len(m.group(0)), line)
            lines.append((number, line))
    return lines


def slug(heading):
    text = re.sub(r"`([^`]*)`", r"\1", heading)          # code keeps its text
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)  # a link keeps its text
    text = re.sub(r"<[^>]+>", "", text).strip().lower()
    text = "".join(c for c in text if c.isalnum() or c in " -_")
    return text.replace(" ", "-")


def anchors_of(path, cache={}):
    if path not in cache:
        seen = {}
        anchors = set()
        with open(path, encoding="utf-8") as f:
            for _, line in prose_lines(f.read(), keep_code_spans=True):
                match = HEADING.match(line)
                if not match:
                    continue
                base = slug(match.group(2))
                count = seen.get(base, 0)
                seen[base] = count + 1
                anchors.add(base if count == 0 else f"{base}-{count}")
        cache[path] = anchors
    return cache[path]


def links_of(text):
    """(line number, target) of every inline link and used reference link."""
    definitions = {}
    found = []
    lines = prose_lines(text)
    for number, line in lines:
        match = REFERENCE_DEFINITION.match(line)
        if match:
            definitions[match.group(1).lower()] = (number, match.group(2))
    for number, line in lines:
        if REFERENCE_DEFINITION.match(line):
            continue
        for match in INLINE_LINK.finditer(line):
            found.append((number, match.group(1)))
        for match in REFERENCE_USE.finditer(line):
            label = (match.group(2) or match.group(1)).lower()
            if label in definitions:
                found.append((number, definitions[label][1]))
            else:
                found.append((number, f"[{label}] (no such reference)"))
    return found


def problems_in(guide, root):
    with open(guide, encoding="utf-8") as f:
        text = f.read()
    problems = []
    for number, target in links_of(text):
        where = f"{os.path.relpath(guide, root)}:{number}"
        if target.endswith("(no such reference)"):
            problems.append(f"{where}: the reference {target}")
            continue
        if not target:
            problems.append(f"{where}: a link without a target")
            continue
        if SCHEME.match(target) or target.startswith("//"):
            continue
        path_part, _, anchor = target.partition("#")
        path = os.path.normpath(os.path.join(os.path.dirname(guide), path_part)) if path_part else guide
        if not os.path.exists(path):
            problems.append(f"{where}: {target}: no file {os.path.relpath(path, root)}")
            continue
        if anchor:
            if not path.endswith(".md") or os.path.isdir(path):
                problems.append(f"{where}: {target}: an anchor into a file that is not a guide")
            elif anchor not in anchors_of(path):
                problems.append(f"{where}: {target}: {os.path.relpath(path, root)} has no heading #{anchor}")
    return problems


def guides_under(root):
    guides = [os.path.join(root, name) for name in GUIDES if os.path.exists(os.path.join(root, name))]
    docs = os.path.join(root, "docs")
    if os.path.isdir(docs):
        guides += sorted(os.path.join(docs, name) for name in os.listdir(docs) if name.endswith(".md"))
    return guides


def check(root):
    guides = guides_under(root)
    problems = [problem for guide in guides for problem in problems_in(guide, root)]
    for problem in problems:
        print(problem)
    return guides, problems


def self_test():
    with tempfile.TemporaryDirectory() as root:
        os.mkdir(os.path.join(root, "docs"))
        os.mkdir(os.path.join(root, "scripts"))
        open(os.path.join(root, "scripts", "run.sh"), "w").close()
        files = {
            "README.md": "# Tavrel\n\n## The window\n\n## Install: `deb`\n\n## Install: `deb`\n"
                         "[ok](docs/cli.md#exit-status) [ok](#the-window) [ok](#install-deb-1)\n"
                         "[ok](scripts/run.sh) [ok](docs/) [ok][ref] [ok](https://example.org/x#y)\n"
                         "`[code](nowhere.md)`\n```\n[fenced](nowhere.md)\n```\n"
                         "[gone](docs/gone.md)\n[bad anchor](docs/cli.md#no-such-part)\n"
                         "[bad local](#install)\n[dangling][nothing]\n\n[ref]: CONTRIBUTING.md\n",
            "CONTRIBUTING.md": "# Contributing\n[back](README.md#the-window)\n",
            "docs/cli.md": "# tavrel-cli\n## Exit status\n[up](../README.md#install-deb)\n[gone](../scripts/gone.sh)\n",
        }
        for name, text in files.items():
            with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                f.write(text)
        _, problems = check(root)
        expected = [
            ("README.md:14", "docs/gone.md"),
            ("README.md:15", "docs/cli.md#no-such-part"),
            ("README.md:16", "#install"),
            ("README.md:17", "nothing"),
            ("cli.md:4", "../scripts/gone.sh"),
        ]
        missed = [e for e in expected if not any(e[0] in p and e[1] in p for p in problems)]
        if missed or len(problems) != len(expected):
            print("self-test: expected exactly these broken links:", expected, file=sys.stderr)
            print("self-test: found:", problems, file=sys.stderr)
            return 1
        print(f"self-test: the {len(expected)} broken links were found, the sound ones passed")
        return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    guides, problems = check(argv[1])
    if not guides:
        print(f"check_links: no guide under {argv[1]}", file=sys.stderr)
        return 1
    if problems:
        print(f"check_links: {len(problems)} broken link(s) in {len(guides)} guides")
        return 1
    print(f"check_links: every relative link of {len(guides)} guides resolves")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
