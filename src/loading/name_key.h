#pragma once
// Names sorted before they are filed into an ordered map: each new name then goes in at the map's
// end, where a search down the tree for every name would cost a cache miss per level.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tavrel {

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
    unsigned char bytes[8] = {};
    if (from < name.size()) std::memcpy(bytes, name.data() + from, std::min<size_t>(8, name.size() - from));
    // Big-endian: the compiler makes this one load and a byte swap.
    return (uint64_t{bytes[0]} << 56) | (uint64_t{bytes[1]} << 48) | (uint64_t{bytes[2]} << 40) |
           (uint64_t{bytes[3]} << 32) | (uint64_t{bytes[4]} << 24) | (uint64_t{bytes[5]} << 16) |
           (uint64_t{bytes[6]} << 8) | uint64_t{bytes[7]};
  }
};

}  // namespace tavrel
