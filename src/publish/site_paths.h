#pragma once
// Where each page of the web site lives, relative to the site's folder. A record's path is made
// from its name (the n-th record of a repeated name told apart), so a link to it survives a new
// load of changed data as long as the record keeps its name and its rank among its namesakes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/store.h"

namespace tavrel {

// The file name (without folder) of the `nth` record (1-based) named `nameUtf8`: the name with
// every byte that a file system, a URL or a case-blind file system could take otherwise written
// as "_XX" (its hex value; ASCII capitals, '.', '_', '~', blanks, control and reserved characters),
// then "~n" from the second record of a name on, then ".html". Different names and ranks give
// different file names. A name with no text is "_"; a very long one is cut and given a hash.
std::string PageFileName(std::string_view nameUtf8, size_t nth);

// `path` (UTF-8, '/' between folders) as the href of a link: ASCII bytes other than the URL's
// unreserved characters and '/' percent-encoded, the UTF-8 of other characters kept.
std::string UrlPath(std::string_view path);

// The paths of every page the site holds, for the store as loaded.
class SitePaths {
 public:
  // Reads `store` (its players, items, luckyBags and dropTables), which must outlive it.
  explicit SitePaths(const StoreData& store);

  // The store the paths are of.
  const StoreData& Store() const { return store_; }

  // By position in the store's players, items, luckyBags: "character/…", "item/…", "bag/…".
  const std::string& Character(size_t position) const { return characters_[position]; }
  const std::string& Item(size_t position) const { return items_[position]; }
  const std::string& Bag(size_t position) const { return bags_[position]; }
  static std::string DropTable(int32_t id);  // "drop/ID.html"

  // The page of the first character (lucky bag) of a GBK name; nothing when there is none.
  std::optional<std::string> CharacterNamed(const std::string& nameGbk) const;
  std::optional<std::string> BagNamed(const std::string& nameGbk) const;
  // The page of the item a drop table's row names (views' FindItemAsDropped); nothing when no
  // item has the name.
  std::optional<std::string> ItemAsDropped(const std::string& nameGbk) const;
  std::optional<size_t> ItemPositionAsDropped(const std::string& nameGbk) const;

 private:
  const StoreData& store_;
  std::vector<std::string> characters_;
  std::vector<std::string> items_;
  std::vector<std::string> bags_;
  std::unordered_map<std::string, size_t> firstCharacter_;  // GBK name: position
  std::unordered_map<std::string, size_t> firstBag_;
  std::unordered_map<std::string, size_t> firstLowered_;  // an item's name, ASCII capitals lowered
};

}  // namespace tavrel
