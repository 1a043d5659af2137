#pragma once
// Names sorted before they are filed into an ordered map: each new name then goes in at the map's
// end, where a search down the tree for every name would cost a cache miss per level.
#include <cstddef>
#include <cstdint>
#include <string_view>

// A name with its first sixteen bytes as two numbers that order like the bytes (zeros after a
// shorter name), so that a sort compares numbers and reaches the text itself only for two long
// names alike in their first sixteen bytes. `tag` is the caller's (a position, an id): equal
// names order by it.
struct NameKey {
  uint64_t head;
  uint64_t next;
  std::string_view name;
  int64_t tag;

  static NameKey Of(std::string_view name, int64_t tag) { return {Bytes(name, 0), Bytes(name, 8), name, tag}; }

  bool SameName(const NameKey& other) const {
    if (head != other.head || next != other.next || name.size() != other.name.size()) return false;
    return name.size() <= 16 || name == other.name;
  }

  bool operator<(const NameKey& other) const {
    if (head != other.head) return head < other.head;
    if (next != other.next) return next < other.next;
    if (name.size() <= 16 && other.name.size() <= 16) {
      // Alike in all their bytes: the shorter (a prefix of the other) comes first.
      if (name.size() != other.name.size()) return name.size() < other.name.size();
    } else if (const int order = name.compare(other.name); order != 0) {
      return order < 0;
    }
    return tag < other.tag;
  }

 private:
  static uint64_t Bytes(std::string_view name, size_t from) {
    uint64_t value = 0;
    for (size_t i = from; i < from + 8; ++i) value = (value << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
    return value;
  }
};
