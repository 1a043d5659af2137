/*
 * Writes four game files in which a bag's use_magic_id and the number of its drop line come from
 * the same `id`, which is what links one bag to the next.
 */
#include "support/bag_chain.h"

#include <string>

namespace tavrel::test {

void WriteBagChain(const DataFolder& folder, size_t bags, BagShape shape) {
  std::string items;
  std::string drops = "drop = 1, 袋0, 1\n";
  for (size_t i = 0; i < bags; ++i) {
    const std::string id = std::to_string(i + 2);
    items += "[item]\ncode = 袋" + std::to_string(i) + "\ntype = itemTypeLetto\nuse_magic_id = " + id + "\n";
    drops += "drop = " + id + ", ";
    // With two bags, table 2 holds 袋1 and table 3 holds 寶石, plus 袋0 for a ring.
    if (i + 1 < bags) {
      drops += "袋" + std::to_string(i + 1) + ", 2\n";
    } else {
      drops += shape == BagShape::Ring ? "寶石, 3, 袋0, 4\n" : "寶石, 3\n";
    }
  }
  folder.Write("item2.txt", items);
  folder.Write("item.txt", "[item]\ncode = 寶石\n");
  folder.Write("DROPITEM.TXT", drops);
  folder.Write("Players.txt", "[character]\ncode = 山賊\ndrop = 1\n");
}

}  // namespace tavrel::test
