// Undecodable text: the one part of the check that reads the files again, since the conversion
// turns what it cannot decode into '?' and the store cannot tell that from a written '?'.
#include <filesystem>
#include <string_view>

#include "loading/line_reader.h"
#include "platform/big5_scan.h"
#include "platform/text_codec.h"
#include "views/data_check_parts.h"

namespace {

// The files the load reads, each once.
constexpr const char* kFiles[] = {
    "data/officer.h",   "data/Players.h",    "data/stage.h",  "data/monstermap.txt", "data/army.txt",
    "data/Players.txt", "data/DROPITEM.TXT", "data/item.txt", "data/item2.txt",
};

bool HasHighByte(std::string_view line) {
  for (const char c : line) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

std::string BadBytesText(std::string_view line, const std::vector<tavrel::BadBytes>& bad) {
  std::string text;
  for (const tavrel::BadBytes& bytes : bad) {
    if (!text.empty()) text += ' ';
    text += tavrel::HexBytes(line.substr(bytes.offset, bytes.length));
  }
  return text;
}

// The load told of the names that stood for several files already.
void ScanFile(const char* path, std::vector<Finding>& findings) {
  DataFileNotices notices;
  LineReader reader(path, notices);
  if (!reader.IsOpen()) return;
  std::string_view line;
  int32_t number = 0;
  while (reader.Next(line)) {
    ++number;
    if (!HasHighByte(line)) continue;
    const std::vector<tavrel::BadBytes> bad = tavrel::FindUndecodableBig5(line);
    if (bad.empty()) continue;
    findings.push_back(
        {FindingKind::UndecodableText, path, number, tavrel::ToSimplifiedGbk(line), BadBytesText(line, bad)});
  }
}

}  // namespace

void FindUndecodableText(std::vector<Finding>& findings) {
  // data/item2.txt is read only when data/item.txt can be.
  DataFileNotices notices;
  const bool itemFileOpens = LineReader("data/item.txt", notices).IsOpen();
  for (const char* path : kFiles) {
    if (std::string_view(path) == "data/item2.txt" && !itemFileOpens) continue;
    ScanFile(path, findings);
  }
}
