// data/item.txt and data/item2.txt: one [item] block per planned item, keys in the game's order,
// and the comments and slips of files kept by hand.
#include <string>

#include "big5_writer.h"
#include "item_keys.h"
#include "item_kinds.h"
#include "name_pools.h"
#include "random.h"
#include "value_maker.h"
#include "writers.h"

namespace sample {
namespace {

// Indexed by the file number, so the two files draw from separate sequences.
constexpr uint32_t kItemSeeds[] = {5501, 5502};

class ItemWriter {
 public:
  ItemWriter(const World& world, const std::filesystem::path& path, int file)
      : world_(world), out_(path), random_(kItemSeeds[file]), file_(file) {}

  void Write() {
    out_.Line(file_ == 0 ? "// item.txt 物品資料" : "// item2.txt 物品資料(擴充)");
    out_.Line("// 每個物品以 [item] 開始");
    out_.Line("");
    // Group values are single bits up to 32, so kEveryGroup + 1 slots let a group index its own
    // flag. The first item of a group in this file skips the percentage draw and so shows the keys
    // that would otherwise be rare.
    std::vector<bool> seenGroup(kEveryGroup + 1, false);
    size_t bags = 0;
    for (size_t i = 0; i < world_.items.size(); ++i) {
      const ItemPlan& item = world_.items[i];
      if (item.file != file_) continue;
      const ItemKind& kind = ItemKinds()[item.kind];
      const bool everyKey = !seenGroup[kind.group];
      seenGroup[kind.group] = true;
      // The bag number counts the lucky bags of this file only, whereas i counts the whole plan
      // across both files.
      WriteBlock(item, kind, i, everyKey, item.kind == LuckyBagKind() ? bags++ : 0);
    }
    // The second file ends without a line end.
    if (file_ == 1) out_.Unterminated("// 結束");
    out_.Close();
  }

 private:
  void WriteBlock(const ItemPlan& item, const ItemKind& kind, size_t index, bool everyKey, size_t bagNumber) {
    out_.Line("[item]");
    if (item.nested) {
      // The bags nested many levels deep are written plainly: none of the file's slips cuts their
      // chain.
      out_.Entry("code", item.name);
      out_.Entry("type", kind.typeValue);
      out_.Entry("use_magic_id", std::to_string(item.dropId));
      out_.Line("");
      return;
    }
    if (index % 130 == 50) out_.Entry("code", "舊" + item.name);  // renamed: the later code counts
    // Bags 3, 8, 13 and so on give their table ahead of the other keys, and the loop then leaves
    // the usual line out. The early line carries the planned id even for bag 28, for which Value
    // would write 0.
    const bool earlyMagicId = item.kind == LuckyBagKind() && bagNumber % 5 == 3 && !item.nested;
    if (earlyMagicId) out_.Entry("use_magic_id", std::to_string(item.dropId));
    size_t written = 0;
    for (const ItemKey& key : ItemKeys()) {
      // An item has one group bit and a key a mask of them: a key for weapons and armour (3) is
      // passed over for a horse (4).
      if ((key.groups & kind.group) == 0) continue;
      if (!everyKey && !random_.Chance(key.percent)) continue;
      if (key.value == ItemValue::Code && index % 150 == 77) continue;  // an item without a name
      if (key.value == ItemValue::LuckyBagDrop && earlyMagicId) continue;
      std::string value = Value(key, item, kind, bagNumber);
      WriteEntry(key, value, index);
      // Items 31, 131 and so on get a second header after four entries from this loop; an early
      // use_magic_id is not counted.
      if (++written == 4 && index % 100 == 31) out_.Line("[item] ; 舊版資料");
    }
    out_.Line("");
  }

  // A slip shows only when its key is written at all. `value` is already drawn by then, so the
  // help_string slip drops it and draws a number of its own.
  void WriteEntry(const ItemKey& key, const std::string& value, size_t index) {
    const std::string_view name(key.key);
    if (name == "cost" && index % 60 == 21) {
      out_.Line("cost = " + value + " // 促銷價");
    } else if (name == "type" && index % 75 == 40) {
      out_.Entry("type", value);
      out_.Entry("type", "itemTypeItem,itemTypeNoUse");
    } else if (name == "help_string" && index % 90 == 15) {
      out_.Entry("help_string", "攻擊力=" + std::to_string(random_.Between(10, 99)) + "點");
    } else {
      out_.Entry(key.key, value);
    }
  }

  std::string Value(const ItemKey& key, const ItemPlan& item, const ItemKind& kind, size_t bagNumber) {
    using V = ItemValue;
    switch (key.value) {
      case V::Code: return item.name;
      // Takes the item's place in the plan from its address, so `item` must be a reference into
      // world_.items and not a copy: the third item becomes ITEM_10002.
      case V::Symbol: return "ITEM_" + std::to_string(10000 + (&item - world_.items.data()));
      // The chance is drawn only for kinds that have a variant.
      case V::Type: return kind.variantType != nullptr && random_.Chance(10) ? kind.variantType : kind.typeValue;
      case V::Number: return std::to_string(random_.Between(key.low, key.high));
      case V::Price: return std::to_string(random_.Between(1, 500) * 10);
      case V::SellPrice: return std::to_string(random_.Between(1, 250) * 5);
      case V::Jobs: return JobListValue(random_);
      case V::Sex: return SexValue(random_);
      case V::SkillAttribute: return SkillAttributeValue(random_, key.low, key.high);
      case V::Effect: return EffectValue(random_, key.low, key.high);
      case V::LuckyBagDrop: return bagNumber % 11 == 6 && !item.nested ? "0" : std::to_string(item.dropId);
      case V::Help: return std::string(random_.Pick(pools::kSayings)) + "，" + random_.Pick(pools::kSayings) + "。";
    }
    return {};
  }

  const World& world_;
  Big5Writer out_;
  Random random_;
  int file_;
};

}  // namespace

void WriteItems(const World& world, const std::filesystem::path& dataDir) {
  ItemWriter(world, dataDir / "item.txt", 0).Write();
  ItemWriter(world, dataDir / "item2.txt", 1).Write();
}

}  // namespace sample
