/*
 * Keeps a list of key and value texts in one malloc block: header words, two 32-bit end offsets
 * for each pair of capacity, then the characters of all texts run together. A null block is an
 * empty list. Growth goes through Reallocate, which installs the larger block and hands back the
 * old one for its caller to free.
 */
#include "store/field_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace tavrel {

namespace {

constexpr size_t kLimit = std::numeric_limits<uint32_t>::max();

// Compares before adding, so the sum cannot wrap even where size_t has 32 bits.
size_t CheckedSum(size_t a, size_t b) {
  if (a > kLimit || b > kLimit - a) throw std::length_error("a record's texts exceed 4 GB");
  return a + b;
}

}  // namespace

FieldList::FieldList(std::initializer_list<value_type> pairs) {
  size_t bytes = 0;
  for (const auto& [key, value] : pairs) bytes = CheckedSum(bytes, CheckedSum(key.size(), value.size()));
  reserve(pairs.size(), bytes);
  for (const auto& [key, value] : pairs) emplace_back(key, value);
}

FieldList::FieldList(const FieldList& other) {
  if (other.empty()) return;
  std::free(Reallocate(other.size(), other.block_[kTextSize]));  // frees nothing: there was no block
  const size_t count = other.size();
  // Offsets and text are copied separately: spare pair capacity in `other` puts its text further
  // from its offsets than here.
  std::memcpy(block_ + kHeaderWords, other.block_ + kHeaderWords, 2 * count * sizeof(uint32_t));
  std::memcpy(Text(), other.Text(), other.block_[kTextSize]);
  block_[kCount] = static_cast<uint32_t>(count);
  block_[kTextSize] = other.block_[kTextSize];
}

FieldList& FieldList::operator=(const FieldList& other) {
  // The copy is complete before the old block is freed, so a failed allocation leaves this list as
  // it was.
  if (this != &other) *this = FieldList(other);
  return *this;
}

FieldList& FieldList::operator=(FieldList&& other) noexcept {
  if (this != &other) {
    std::free(block_);
    block_ = std::exchange(other.block_, nullptr);
  }
  return *this;
}

FieldList::~FieldList() { std::free(block_); }

FieldList::value_type FieldList::operator[](size_t index) const {
  // Each text begins where the one before it ends. The pairs ("ab", "c") and ("d", "") store the
  // ends 2, 3, 4, 4; index 1 has its key at 3 to 4 and an empty value at 4.
  const uint32_t* ends = block_ + kHeaderWords;
  const uint32_t keyBegin = index == 0 ? 0 : ends[2 * index - 1];
  const uint32_t keyEnd = ends[2 * index];
  const uint32_t valueEnd = ends[2 * index + 1];
  const char* text = Text();
  return {std::string_view(text + keyBegin, keyEnd - keyBegin), std::string_view(text + keyEnd, valueEnd - keyEnd)};
}

// The capacities must cover what is in use. Both throws come before block_ changes.
uint32_t* FieldList::Reallocate(size_t pairs, size_t textBytes) {
  if (pairs > kLimit / 2 || textBytes > kLimit) throw std::length_error("a record's texts exceed 4 GB");
  const size_t words = kHeaderWords + 2 * pairs;
  auto* block = static_cast<uint32_t*>(std::malloc(words * sizeof(uint32_t) + textBytes));
  if (block == nullptr) throw std::bad_alloc();
  const size_t count = size();
  const size_t used = block_ != nullptr ? block_[kTextSize] : 0;
  block[kCount] = static_cast<uint32_t>(count);
  block[kPairCapacity] = static_cast<uint32_t>(pairs);
  block[kTextSize] = static_cast<uint32_t>(used);
  block[kTextCapacity] = static_cast<uint32_t>(textBytes);
  if (block_ != nullptr) {
    std::memcpy(block + kHeaderWords, block_ + kHeaderWords, 2 * count * sizeof(uint32_t));
    // The offsets count from the start of the text, so they stay valid although the text now lies
    // elsewhere in the block.
    std::memcpy(reinterpret_cast<char*>(block + words), Text(), used);
  }
  return std::exchange(block_, block);
}

void FieldList::reserve(size_t pairs, size_t textBytes) {
  if (block_ == nullptr || pairs > block_[kPairCapacity] || textBytes > block_[kTextCapacity]) {
    // Taking the larger of each keeps one capacity from shrinking when only the other must grow.
    std::free(Reallocate(std::max(pairs, capacity()),
                         std::max(textBytes, block_ != nullptr ? size_t{block_[kTextCapacity]} : 0)));
  }
}

void FieldList::AppendGrowing(std::string_view key, std::string_view value) {
  const size_t count = size();
  const size_t used = block_ != nullptr ? block_[kTextSize] : 0;
  const size_t needed = CheckedSum(used, CheckedSum(key.size(), value.size()));
  uint32_t* old = nullptr;  // freed once `key` and `value`, which may lie in it, are copied
  if (block_ == nullptr || count == block_[kPairCapacity] || needed > block_[kTextCapacity]) {
    // Pair capacity stays when only the text is short of room; otherwise it doubles, from at least
    // 4.
    const size_t pairs = count < capacity() ? capacity() : std::max<size_t>(4, 2 * count);
    const size_t textCapacity = block_ != nullptr ? block_[kTextCapacity] : 0;
    old = Reallocate(std::min(pairs, kLimit / 2), std::max(needed, std::min(2 * textCapacity, kLimit)));
  }
  char* text = Text();
  // An empty view may hold a null pointer, which memmove must not be given even for zero bytes.
  if (!key.empty()) std::memmove(text + used, key.data(), key.size());
  if (!value.empty()) std::memmove(text + used + key.size(), value.data(), value.size());
  std::free(old);
  uint32_t* ends = block_ + kHeaderWords;
  ends[2 * count] = static_cast<uint32_t>(used + key.size());
  ends[2 * count + 1] = static_cast<uint32_t>(needed);
  block_[kCount] = static_cast<uint32_t>(count + 1);
  block_[kTextSize] = static_cast<uint32_t>(needed);
}

void FieldList::clear() {
  if (block_ == nullptr) return;
  block_[kCount] = 0;
  block_[kTextSize] = 0;
}

bool FieldList::operator==(const FieldList& other) const {
  if (size() != other.size()) return false;
  if (empty()) return true;
  // Offsets come first: "ab", "c" and "a", "bc" share the text "abc" but end at 2, 3 and 1, 3.
  // Equal offsets also mean equal text lengths, so the second comparison stays within both blocks.
  return std::memcmp(block_ + kHeaderWords, other.block_ + kHeaderWords, 2 * size() * sizeof(uint32_t)) == 0 &&
         std::memcmp(Text(), other.Text(), block_[kTextSize]) == 0;
}

}  // namespace tavrel
