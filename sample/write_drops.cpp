// data/DROPITEM.TXT: one `drop = id, name, probability, ...` line per table, with the comments,
// irregular spacing, repeated ids and loose ends of a file kept by hand.
#include <string>

#include "big5_writer.h"
#include "random.h"
#include "writers.h"

namespace sample {
namespace {

constexpr uint32_t kDropSeed = 4409;

constexpr const char* kNotes[] = {"活動期間", "待調整", "舊版數值", "測試用", "節日加倍"};

std::string TableLine(const DropPlan& table, bool compact) {
  const char* separator = compact ? "," : ", ";
  std::string line = compact ? "drop=" : "drop = ";
  line += std::to_string(table.id);
  for (const auto& [name, probability] : table.entries) {
    line.append(separator).append(name).append(separator).append(std::to_string(probability));
  }
  return line;
}

void WriteTable(Big5Writer& out, Random& random, const World& world, size_t index) {
  const DropPlan& table = world.drops[index];
  std::string line = TableLine(table, index % 40 == 17);
  switch (index % 40) {
    case 5:  // a note after the list
      line += std::string(" ; ") + random.Pick(kNotes);
      break;
    case 11:  // a name left without its probability
      line += ", " + random.Pick(world.items).name;
      break;
    case 23:
      out.Line(std::string("# ") + random.Pick(kNotes));
      break;
    default:
      break;
  }
  out.Line(line);
  // Now and then a table is entered a second time under an id already used.
  if (index % 40 == 29) {
    DropPlan again{world.drops[index - 10].id, {{random.Pick(world.items).name, 100}}};
    out.Line(TableLine(again, false));
  }
}

}  // namespace

void WriteDropTables(const World& world, const std::filesystem::path& dataDir) {
  Random random(kDropSeed);
  Big5Writer out(dataDir / "DROPITEM.TXT");
  out.Line("// 掉落表");
  out.Line("// drop = 編號, 物品名稱, 機率, 物品名稱, 機率, ...");
  out.Line("");
  for (size_t i = 0; i < world.drops.size(); ++i) WriteTable(out, random, world, i);
  out.Line("");
  out.Line("// 保留");
  out.Line("drop = " + std::to_string(world.drops.back().id + 1000));
  out.Line("drop = -" + std::to_string(random.Between(1, 9)) + ", " + world.items.front().name + ", 10");
  out.Close();
}

}  // namespace sample
