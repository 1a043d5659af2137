// data/Players.txt: one [character] block per character, for a store's players and dropOwners. The
// file is read ahead in parts (loading/file_parts.h) while the calling thread reads the other files.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "loading/block_reader.h"
#include "loading/character_file.h"
#include "loading/file_parts.h"
#include "loading/read_ahead.h"
#include "loading/readers.h"
#include "platform/text_codec.h"
#include "store/field_list.h"
#include "store/records.h"
#include "store/store.h"
#include "store/text_helpers.h"

namespace tavrel {

// Outside the anonymous namespace: CharacterFileReading::State, a class of the header, holds them.
namespace character_reading {

// A drop id (> 0) and the name its character had so far, as the file gives them.
struct DropOwner {
  int32_t dropId;
  std::string name;
};

// What a part of the character file held, its lines numbered from the part's first line.
struct CharacterPart {
  std::vector<PlayerStruct> characters;
  std::vector<DropOwner> owners;  // in file order
  FileParts::Lines lines;
};

}  // namespace character_reading

namespace {

using character_reading::CharacterPart;
using character_reading::DropOwner;

// Keys the reader treats specially; every other key is stored with its value as read.
enum class KeyKind { Other, Name, Office, Code, Drop };

// Every line of the file asks this: the key's length rules out most keys at once.
KeyKind KindOf(std::string_view key) {
  switch (key.size()) {
    case 4:
      if (key == "code") return KeyKind::Code;
      if (key == "drop") return KeyKind::Drop;
      break;
    case 6:
      if (key == "office") return KeyKind::Office;
      break;
    case 9:  // call_sol1 to call_sol5
      if (key.starts_with("call_sol") && key[8] >= '1' && key[8] <= '5') return KeyKind::Name;
      break;
    case 11:
      if (key == "equip_horse") return KeyKind::Name;
      break;
    case 12:
      if (key == "equip_weapon" || key == "equip_shield") return KeyKind::Name;
      break;
    case 14:
      if (key == "special_attack" || key == "boss_soul_item") return KeyKind::Name;
      break;
    default: break;
  }
  return KeyKind::Other;
}

// The drop owners by id, from the parts' owners in file order.
DropOwners JoinDropOwners(std::vector<std::vector<DropOwner>>& parts) {
  DropOwners byId;
  for (std::vector<DropOwner>& owners : parts) {
    for (DropOwner& owner : owners) byId[owner.dropId].insert(std::move(owner.name));
  }
  return byId;
}

// The character being read: its pairs so far, its name so far and its header's line. The pairs
// go into a list that keeps its storage from block to block; each block is stored when it ends,
// as an exact-size copy of the list.
class CharacterBlock {
 public:
  CharacterBlock(const OfficeNames& officeNames, std::vector<PlayerStruct>& characters, std::vector<DropOwner>& owners)
      : officeNames_(officeNames), characters_(characters), owners_(owners) {}
  void Begin(int32_t line) { line_ = line; }
  void Entry(std::string_view key, std::string_view value);
  void End();

 private:
  const OfficeNames& officeNames_;
  std::vector<PlayerStruct>& characters_;
  std::vector<DropOwner>& owners_;
  FieldList fields_;
  std::string name_;
  std::string converted_;
  int32_t line_ = 0;
};

void CharacterBlock::Entry(std::string_view key, std::string_view value) {
  switch (KindOf(key)) {
    case KeyKind::Name:  // a name in Big5, stored in simplified GBK
      tavrel::ToSimplifiedGbk(value, converted_);
      fields_.emplace_back(key, converted_);
      break;
    case KeyKind::Office: fields_.emplace_back(key, LookupOfficeName(officeNames_, std::string(value))); break;
    case KeyKind::Code:
      fields_.emplace_back(key, value);
      tavrel::ToSimplifiedGbk(value, name_);
      fields_.emplace_back("code_gb2312", name_);
      break;
    case KeyKind::Drop: {
      fields_.emplace_back(key, value);
      const int32_t dropId = ReadDecimal(value);
      if (dropId > 0) owners_.push_back({dropId, name_});
      break;
    }
    case KeyKind::Other: fields_.emplace_back(key, value); break;
  }
}

void CharacterBlock::End() {
  PlayerStruct& character = characters_.emplace_back();
  character.name = name_;
  character.line = line_;
  character.fields = fields_;
  fields_.clear();
  name_.clear();
}

// Reads part `part` of data/Players.txt in this thread, office values looked up in `officeNames`.
// Touches no store container.
CharacterPart ReadCharacterPart(const OfficeNames& officeNames, const FileParts& file, size_t part) {
  CharacterPart read;
  CharacterBlock block(officeNames, read.characters, read.owners);
  SectionedFile sectioned(file.File(), file.From(part), file.To(part), "[character]");
  ReadBlocks(sectioned, block);
  read.lines = {sectioned.LinesRead(), sectioned.FirstHeaderLine()};
  return read;
}

}  // namespace

// What the reading holds between its steps. The members that the readings ahead use are declared
// before those readings, so that they outlive them.
struct CharacterFileReading::State {
  OfficeNames officeNames;
  std::optional<FileParts> file;
  DataFileNotices notices;
  std::vector<std::unique_ptr<ReadAhead<CharacterPart>>> parts;
  std::optional<ReadAhead<DropOwners>> owners;
};

CharacterFileReading::CharacterFileReading(const std::filesystem::path& folder, OfficeNames officeNames)
    : state_(std::make_unique<State>()) {
  state_->officeNames = std::move(officeNames);
  state_->file.emplace(folder, "data/Players.txt", FilePartBytes());
  state_->notices = state_->file->TakeNotices();
  if (!state_->file->IsOpen()) return;
  for (size_t part = 0; part < state_->file->Count(); ++part) {
    state_->parts.push_back(std::make_unique<ReadAhead<CharacterPart>>(
        [state = state_.get(), part] { return ReadCharacterPart(state->officeNames, *state->file, part); }));
  }
}

CharacterFileReading::~CharacterFileReading() = default;

bool CharacterFileReading::IsOpen() const { return state_->file->IsOpen(); }

const DataFileNotices& CharacterFileReading::Notices() const { return state_->notices; }

std::vector<PlayerStruct> CharacterFileReading::TakeCharacters() {
  // The parts are taken in file order while the later ones may still be read; the drop owners
  // are joined on a worker once all are taken.
  std::vector<PlayerStruct> characters;
  std::vector<std::vector<DropOwner>> owners;
  FileParts::LineNumbering numbering;
  for (size_t k = 0; k < state_->parts.size(); ++k) {
    CharacterPart part = state_->parts[k]->Take();
    const int32_t offset = numbering.Offset(part.lines);
    if (offset != 0) {
      for (PlayerStruct& character : part.characters) character.line += offset;
    }
    if (k == 0 && state_->parts.size() > 1) {
      // Room for about as many characters in each part as in the first (whose list is kept), but
      // for no more records than the file has bytes: a file whose first part alone is dense
      // does not make it ask for much more than the file.
      const size_t estimate = part.characters.size() * state_->parts.size() + part.characters.size() / 4;
      part.characters.reserve(std::min<uint64_t>(estimate, state_->file->Size() / sizeof(PlayerStruct)));
    }
    AppendRecords(characters, part.characters);
    owners.push_back(std::move(part.owners));
  }
  state_->parts.clear();
  if (state_->file->IsOpen()) {
    state_->owners.emplace([owners = std::move(owners)]() mutable { return JoinDropOwners(owners); });
  }
  return characters;
}

DropOwners CharacterFileReading::TakeDropOwners() {
  if (!state_->owners) return {};
  DropOwners owners = state_->owners->Take();
  state_->owners.reset();
  return owners;
}

void PutCharacters(StoreData& store, std::vector<PlayerStruct>& characters) {
  AppendRecords(store.players, characters);
}

void PutDropOwners(StoreData& store, DropOwners& owners) { JoinSets(store.dropOwners, owners); }

}  // namespace tavrel
