#!/usr/bin/env python3
"""Reads the tables of `tavrel-cli export` back with a real CSV parser and checks rows of them
against the program's own --json answers about the same records.

usage: export_tables_check.py TAVREL_CLI SAMPLE_FOLDER SCRATCH_FOLDER"""
import csv
import json
import os
import shutil
import subprocess
import sys


def run(cli, *words):
    done = subprocess.run([cli, *words], capture_output=True)
    return done.returncode, done.stdout.decode("utf-8")


def read_csv(path):
    with open(path, "rb") as raw:
        data = raw.read()
    assert data.startswith(b"\xef\xbb\xbf"), f"{path}: no byte order mark"
    with open(path, newline="", encoding="utf-8-sig") as text:
        rows = list(csv.reader(text, strict=True))
    # The sample's values hold no CR LF of their own: every one ends a row.
    line_ends = data.count(b"\r\n")
    assert line_ends == len(rows), f"{path}: {len(rows)} rows, {line_ends} CR LF"
    header = rows[0]
    assert len(set(header)) == len(header), f"{path}: repeated headers"
    for row in rows[1:]:
        assert len(row) == len(header), f"{path}: a row of {len(row)} fields under {len(header)} headers"
    return [dict(zip(header, row)) for row in rows[1:]]


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


def main():
    cli, sample, scratch = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    out = os.path.join(scratch, "tables")
    status, _ = run(cli, "--dir", sample, "export", out)
    check(status == 0, f"export exited {status}")
    characters = read_csv(os.path.join(out, "characters.csv"))
    items = read_csv(os.path.join(out, "items.csv"))
    drops = read_csv(os.path.join(out, "drops.csv"))
    sources = read_csv(os.path.join(out, "sources.csv"))

    # A character's row: each field the detail view shows reads as the view shows it.
    for row in characters[:: max(1, len(characters) // 5)]:
        status, answer = run(cli, "--dir", sample, "--json", "character", row["名字 (name)"])
        detail = json.loads(answer)
        for field in detail["basic_info_fields"]:
            if not field.get("key"):
                continue
            header = f'{field["label"]} ({field["key"]})' if field["label"] != field["key"] else field["key"]
            check(field["value"] in row[header].split("\n"),
                  f'{row["名字 (name)"]}: {header} is {row[header]!r}, the detail shows {field["value"]!r}')
        check(f'player_line = {row["行号 (line)"]}' in detail["status"], f"line of {row['名字 (name)']}")

    # An item's row against the item detail.
    for row in items[:: max(1, len(items) // 5)]:
        status, answer = run(cli, "--dir", sample, "--json", "item", row["名字 (name)"])
        detail = json.loads(answer)
        for field in detail["basic_info_fields"]:
            header = f'{field["label"]} ({field["key"]})' if field["label"] != field["key"] else field["key"]
            check(field["value"] in row[header].split("\n"), f'{row["名字 (name)"]}: {header}')

    # A drop table's rows, in order, against the drop table view.
    table_id = drops[len(drops) // 2]["掉落表 (drop_id)"]
    status, answer = run(cli, "--dir", sample, "--json", "drop", table_id)
    shown = [[entry[0], entry[1]] for entry in json.loads(answer)["drop_info"]]
    exported = [[d["物品 (item)"], d["概率 (probability)"]] for d in drops if d["掉落表 (drop_id)"] == table_id]
    check(shown == exported, f"drop table {table_id}: {exported} against {shown}")

    # An item's sources: the direct characters and bags of the sources answer.
    counts = {}
    for row in sources:
        counts[row["物品 (item)"]] = counts.get(row["物品 (item)"], 0) + 1
    for name in sorted(counts, key=lambda n: -counts[n])[:3]:
        status, answer = run(cli, "--dir", sample, "--json", "sources", name)
        tree = json.loads(answer)
        expected = [["character", c["character"], str(c["drop_id"]), str(p)]
                    for c in tree["dropped_by"] for p in c["probabilities"]]
        expected += [["bag", b["bag"], str(b["drop_id"]), str(p)] for b in tree["in_bags"] for p in b["probabilities"]]
        got = [[r["来源类型 (kind)"], r["来源 (source)"], r["掉落表 (drop_id)"], r["概率 (probability)"]]
               for r in sources if r["物品 (item)"] == name]
        check(got == expected, f"sources of {name}: {got} against {expected}")

    # --json: the same tables as arrays of objects.
    out_json = os.path.join(scratch, "tables-json")
    status, _ = run(cli, "--dir", sample, "--json", "export", out_json)
    check(status == 0, f"export --json exited {status}")
    with open(os.path.join(out_json, "characters.json"), encoding="utf-8") as text:
        records = json.load(text)
    check(len(records) == len(characters), "characters.json holds every character")
    first = records[0]
    check(first["name"] == characters[0]["名字 (name)"] and str(first["line"]) == characters[0]["行号 (line)"],
          "characters.json's first record")
    check(first["fields"]["level"] == characters[0]["等级 (level)"], "a field in characters.json")
    with open(os.path.join(out_json, "drops.json"), encoding="utf-8") as text:
        check(len(json.load(text)) == len(drops), "drops.json holds every entry")
    shutil.rmtree(scratch, ignore_errors=True)
    print(f"ok: {len(characters)} characters, {len(items)} items, {len(drops)} drop entries, {len(sources)} sources")


main()
