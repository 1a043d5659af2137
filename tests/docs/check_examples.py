#!/usr/bin/env python3
"""Runs the tavrel-cli examples of the guides and checks that the program prints what they show.

usage: check_examples.py TAVREL_CLI ROOT   every example of ROOT's README.md and docs/*.md
       check_examples.py --self-test       the check itself finds a wrong example

An example is a line of a fenced block that starts with "$ ./build/src/tavrel-cli", followed by the
lines it prints, up to the next "$ " line or the end of the block. It runs in a scratch folder
beside a link `sample` to ROOT/sample (so `--dir sample` reads the shipped set and an export writes
into the scratch folder), with TAVREL_CLI in place of ./build/src/tavrel-cli, through the shell
(its pipes: | head, | tail, | grep). A line "..." stands for any number of lines; blanks at the
ends of lines are not compared, and "in 0.1 s" matches any time. Skipped, and said so: an
example whose game folders are not there (`diff 1.0 1.1`). Exits 1 and shows each example that
printed something else.
"""
import os
import re
import subprocess
import sys
import tempfile

PROMPT = "$ ./build/src/tavrel-cli"
FENCE = re.compile(r"^\s*(```|~~~)")
TIME = re.compile(r"in \d+(\.\d+)? s\b")


def examples_in(path):
    """(line number, command, expected lines) of every example of the guide."""
    found = []
    fenced = False
    current = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines, start=1):
        if FENCE.match(line):
            if current:
                found.append(current)
                current = None
            fenced = not fenced
            continue
        if not fenced:
            continue
        if line.startswith("$ "):
            if current:
                found.append(current)
                current = None
            if line.startswith(PROMPT):
                current = (number, line[2:], [])
        elif current:
            current[2].append(line)
    return found


def normal(line):
    return TIME.sub("in N s", line.rstrip())


def matches(expected, actual):
    """Whether `actual` lines are `expected`, a "..." line standing for any run of lines."""
    expected = [normal(line) for line in expected]
    actual = [normal(line) for line in actual]
    while expected and expected[-1] == "":
        expected.pop()
    while actual and actual[-1] == "":
        actual.pop()

    def at(e, a):
        if e == len(expected):
            return a == len(actual)
        if expected[e].strip() == "...":
            return any(at(e + 1, k) for k in range(a, len(actual) + 1))
        return a < len(actual) and expected[e] == actual[a] and at(e + 1, a + 1)

    return at(0, 0)


def missing_folders(command, scratch):
    """The game folders of a diff example that are not there."""
    words = command.split()
    if "diff" not in words:
        return []
    folders = [w for w in words[words.index("diff") + 1:] if not w.startswith(("-", "2>", "|"))][:2]
    return [f for f in folders if not os.path.isdir(os.path.join(scratch, f))]


def check(cli, root, guides):
    failures, ran, skipped = [], 0, 0
    for guide in guides:
        for number, command, expected in examples_in(guide):
            where = f"{os.path.relpath(guide, root)}:{number}"
            # Each example in a scratch folder of its own: what one export wrote never meets the next.
            with tempfile.TemporaryDirectory() as scratch:
                os.symlink(os.path.join(root, "sample"), os.path.join(scratch, "sample"))
                if missing_folders(command, scratch):
                    print(f"{where}: skipped (no game folders {' '.join(missing_folders(command, scratch))}): {command}")
                    skipped += 1
                    continue
                shell = command.replace("./build/src/tavrel-cli", f"'{cli}'", 1)
                result = subprocess.run(["bash", "-c", shell], cwd=scratch, capture_output=True, timeout=120)
            actual = result.stdout.decode("utf-8", "replace").split("\n")
            ran += 1
            if not matches(expected, actual):
                failures.append(f"{where}: {command}\n--- the guide shows\n" + "\n".join(expected) +
                                "\n--- the program printed\n" + "\n".join(actual))
    for failure in failures:
        print(failure)
    return ran, skipped, failures


def guides_under(root):
    guides = [os.path.join(root, "README.md")]
    docs = os.path.join(root, "docs")
    guides += sorted(os.path.join(docs, n) for n in os.listdir(docs) if n.endswith(".md"))
    return [g for g in guides if os.path.exists(g)]


def self_test():
    with tempfile.TemporaryDirectory() as root:
        os.mkdir(os.path.join(root, "sample"))
        cli = os.path.join(root, "fake-cli")
        with open(cli, "w") as f:
            f.write("#!/bin/sh\nprintf 'head\\none\\ntwo\\nthree\\nwritten in 0.3 s\\n'\n")
        os.chmod(cli, 0o755)
        guide = os.path.join(root, "README.md")
        with open(guide, "w", encoding="utf-8") as f:
            f.write("```\n$ ./build/src/tavrel-cli --dir sample characters\nhead\n...\nthree\nwritten in 0.1 s\n"
                    "$ ./build/src/tavrel-cli --dir sample characters | head -2\nhead\none\n"
                    "$ ./build/src/tavrel-cli diff 1.0 1.1\nanything\n```\n"
                    "```\n$ ./build/src/tavrel-cli characters\nhead\ntwo\n...\n"
                    "$ ./build/src/tavrel-cli characters | tail -1\nwritten in 0.1 s\nmore\n```\n")
        ran, skipped, failures = check(cli, root, [guide])
        wrong = sorted(f.split(":")[1] for f in failures)
        if (ran, skipped, wrong) != (4, 1, ["14", "18"]):
            print(f"self-test: expected 4 examples run, 1 skipped, lines 14 and 18 wrong; got {ran}, {skipped}, {wrong}",
                  file=sys.stderr)
            return 1
    print("self-test: the two wrong examples were found, the right ones passed")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    cli, root = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    ran, skipped, failures = check(cli, root, guides_under(root))
    if failures:
        print(f"check_examples: {len(failures)} of {ran} examples print something else")
        return 1
    if ran == 0:
        print("check_examples: no example found")
        return 1
    print(f"check_examples: the {ran} examples print what the guides show ({skipped} skipped)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
