// The three name headers: C-style #define lines of a symbol, tab(s), a number, inside include
// guards, with the odd comment, doubled tab and blank-separated line that hand-kept headers have.
#include <string>

#include "big5_writer.h"
#include "random.h"
#include "writers.h"

namespace sample {
namespace {

constexpr uint32_t kHeaderSeed = 7301;

void OpenGuard(Big5Writer& out, const char* guard, const char* title) {
  out.Line(std::string("// ") + title);
  out.Line(std::string("#ifndef ") + guard);
  out.Line(std::string("#define ") + guard);
  out.Line("");
}

void CloseGuard(Big5Writer& out, const char* guard) {
  out.Line("");
  out.Line(std::string("#endif // ") + guard);
}

// One definition; every so often with two tabs or a trailing comment.
void Define(Big5Writer& out, Random& random, const Definition& definition, const char* note) {
  std::string line = "#define " + definition.symbol;
  line += random.Chance(4) ? "\t\t" : "\t";
  line += std::to_string(definition.number);
  if (random.Chance(5)) line += std::string("\t// ") + note;
  out.Line(line);
}

void WriteOfficer(const World& world, const std::filesystem::path& dataDir, Random& random) {
  Big5Writer out(dataDir / "officer.h");
  OpenGuard(out, "__OFFICER_H__", "官職編號");
  for (const Definition& office : world.offices) Define(out, random, office, "官職");
  // A blank where the tab belongs defines nothing; a number given twice takes the later name.
  out.Line("#define off_候補 " + std::to_string(world.offices.size() + 1));
  out.Line("#define off_代理\t" + std::to_string(world.offices.back().number) + " ; 與上一職同號");
  CloseGuard(out, "__OFFICER_H__");
  out.Close();
}

void WriteRoles(const World& world, const std::filesystem::path& dataDir, Random& random) {
  Big5Writer out(dataDir / "Players.h");
  OpenGuard(out, "_PLAYERS_H_", "角色編號");
  out.Line("#define MAX_ROLE_COUNT\t65535");
  out.Line("#define role_測試\t0\t// 不會出現在地圖上");
  for (const CharacterPlan& character : world.characters) {
    if (character.roleDefined) Define(out, random, {character.roleSymbol, character.roleNumber}, "角色");
  }
  CloseGuard(out, "_PLAYERS_H_");
  out.Close();
}

void WriteStages(const World& world, const std::filesystem::path& dataDir, Random& random) {
  Big5Writer out(dataDir / "stage.h");
  OpenGuard(out, "__STAGE_H__", "地圖編號");
  out.Line("#define CITY_BASE\t0x100");
  for (const Definition& city : world.cities) Define(out, random, city, "地圖");
  out.Line("// 舊地圖, 已改名");
  out.Line("#define city_舊" + world.cities.front().symbol.substr(5) + "\t" + std::to_string(world.cities.front().number));
  CloseGuard(out, "__STAGE_H__");
  out.Close();
}

}  // namespace

void WriteHeaders(const World& world, const std::filesystem::path& dataDir) {
  Random random(kHeaderSeed);
  WriteOfficer(world, dataDir, random);
  WriteRoles(world, dataDir, random);
  WriteStages(world, dataDir, random);
}

}  // namespace sample
