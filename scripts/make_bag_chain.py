#!/usr/bin/env python3
"""Writes a game data set of lucky bags nested N deep into FOLDER/data (Big5), the shape of the
tests' WriteBagChain: the bandit 山賊 drops from table 1, which holds 袋0; bag 袋i opens into table
i + 2, which holds 袋i+1; the last bag's table holds the gem 寶石 (and, with --ring, 袋0 again, so
the bags hold each other all the way round).

usage: scripts/make_bag_chain.py FOLDER N [--ring]
"""
import os
import sys


def main():
    if len(sys.argv) not in (3, 4) or (len(sys.argv) == 4 and sys.argv[3] != "--ring"):
        sys.exit(__doc__)
    folder, bags, ring = sys.argv[1], int(sys.argv[2]), len(sys.argv) == 4
    data = os.path.join(folder, "data")
    os.makedirs(data, exist_ok=True)
    items = []
    drops = ["drop = 1, 袋0, 1\n"]
    for i in range(bags):
        items.append("[item]\ncode = 袋%d\ntype = itemTypeLetto\nuse_magic_id = %d\n" % (i, i + 2))
        held = "袋%d, 2" % (i + 1) if i + 1 < bags else ("寶石, 3, 袋0, 4" if ring else "寶石, 3")
        drops.append("drop = %d, %s\n" % (i + 2, held))
    files = {
        "item2.txt": "".join(items),
        "item.txt": "[item]\ncode = 寶石\n",
        "DROPITEM.TXT": "".join(drops),
        "Players.txt": "[character]\ncode = 山賊\ndrop = 1\n",
    }
    for name, text in files.items():
        with open(os.path.join(data, name), "wb") as out:
            out.write(text.encode("big5"))


if __name__ == "__main__":
    main()
