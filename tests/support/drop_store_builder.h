#pragma once
// A store value built by hand for the drop-chance tests: drop tables, lucky bags, characters,
// with the indexes the load would make of them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "store/store.h"
#include "store/text_helpers.h"
#include "support/fixture.h"

namespace tavrel::test {

class DropStoreBuilder {
 public:
  // Names are UTF-8; a table's entries are stored lowered, as the reader stores them.
  DropStoreBuilder& Table(int32_t id, const std::vector<std::pair<std::string, int32_t>>& entries) {
    DropTable& table = data_.dropTables[id];
    table.id = id;
    table.line = static_cast<int32_t>(data_.dropTables.size());
    for (const auto& [name, probability] : entries) {
      const std::string key = LowerAsciiGbk(Gbk(name));
      table.entries.push_back({key, probability});
      data_.itemDropIds[key].insert(id);
    }
    return *this;
  }
  DropStoreBuilder& Item(const std::string& name) {
    ItemStruct item;
    item.name = Gbk(name);
    data_.itemsByName.try_emplace(item.name, data_.items.size());
    data_.items.push_back(item);
    return *this;
  }
  DropStoreBuilder& Bag(const std::string& name, int32_t dropId) {
    ItemStruct bag;
    bag.name = Gbk(name);
    bag.dropId = dropId;
    data_.itemsByName.try_emplace(bag.name, data_.items.size());
    data_.items.push_back(bag);
    data_.luckyBags.push_back(bag);
    data_.luckyBagsByDrop[dropId].insert(bag.name);
    return *this;
  }
  DropStoreBuilder& Character(const std::string& name, int32_t dropId) {
    PlayerStruct character;
    character.name = Gbk(name);
    character.fields.emplace_back("drop", std::to_string(dropId));
    data_.players.push_back(character);
    data_.dropOwners[dropId].insert(character.name);
    return *this;
  }
  const StoreData& Data() const { return data_; }

 private:
  StoreData data_;
};

}  // namespace tavrel::test
