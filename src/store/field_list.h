#pragma once
// A record's (key, value) pairs in file order, duplicates kept. All of a record's texts live in
// one block of memory with the list's offsets: a stored record costs one allocation and eight
// bytes per pair besides its text, where a pair of strings would cost 64 bytes and a block of its
// own for every longer text. Keys and values are read as string views into the block, valid until
// the list is changed or destroyed.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <utility>

namespace tavrel {

class FieldList {
 public:
  using value_type = std::pair<std::string_view, std::string_view>;

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = FieldList::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = value_type;

    const_iterator() = default;
    const_iterator(const FieldList* list, size_t index) : list_(list), index_(index) {}
    value_type operator*() const { return (*list_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

   private:
    const FieldList* list_ = nullptr;
    size_t index_ = 0;
  };
  using iterator = const_iterator;

  FieldList() = default;
  FieldList(std::initializer_list<value_type> pairs);
  FieldList(const FieldList& other);
  FieldList(FieldList&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  FieldList& operator=(const FieldList& other);
  FieldList& operator=(FieldList&& other) noexcept;
  ~FieldList();

  size_t size() const { return block_ != nullptr ? block_[kCount] : 0; }
  bool empty() const { return size() == 0; }
  // The pairs the list holds room for without growing.
  size_t capacity() const { return block_ != nullptr ? block_[kPairCapacity] : 0; }
  value_type operator[](size_t index) const;
  value_type front() const { return (*this)[0]; }
  value_type back() const { return (*this)[size() - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // Room for `pairs` pairs holding `textBytes` bytes of keys and values in all; a list that
  // holds nothing yet gets exactly that.
  void reserve(size_t pairs, size_t textBytes);
  void emplace_back(std::string_view key, std::string_view value) {
    if (!AppendInPlace(key, value)) AppendGrowing(key, value);
  }
  void push_back(const value_type& pair) { emplace_back(pair.first, pair.second); }
  // Removes every pair; the block stays for the next ones.
  void clear();

  bool operator==(const FieldList& other) const;

 private:
  // block_[kCount..kTextCapacity] are the header; then two ends per pair of capacity (the key's
  // end, then the value's, as offsets into the text; a pair starts where the one before ends);
  // then the text.
  enum Header : size_t { kCount, kPairCapacity, kTextSize, kTextCapacity, kHeaderWords };

  const char* Text() const { return reinterpret_cast<const char*>(block_ + kHeaderWords + 2 * block_[kPairCapacity]); }
  char* Text() { return reinterpret_cast<char*>(block_ + kHeaderWords + 2 * block_[kPairCapacity]); }
  // Appends where the block has room for the pair; false, with nothing done, where it has not. The
  // readers append every pair of a record to a list that keeps its block from record to record,
  // so this is the load's most frequent step.
  bool AppendInPlace(std::string_view key, std::string_view value) {
    if (block_ == nullptr) return false;
    const size_t count = block_[kCount];
    const size_t used = block_[kTextSize];
    if (count == block_[kPairCapacity] || key.size() + value.size() > block_[kTextCapacity] - used) return false;
    char* text = Text();
    // A pair taken from this very list lies before `used`: the copies never overlap it.
    CopyText(text + used, key);
    CopyText(text + used + key.size(), value);
    uint32_t* ends = block_ + kHeaderWords;
    ends[2 * count] = static_cast<uint32_t>(used + key.size());
    ends[2 * count + 1] = static_cast<uint32_t>(used + key.size() + value.size());
    block_[kCount] = static_cast<uint32_t>(count + 1);
    block_[kTextSize] = ends[2 * count + 1];
    return true;
  }
  // Copies `from` to `to`. Most keys and values are a few bytes long: those are copied with two
  // fixed-size moves that overlap, which the compiler writes out, instead of a call.
  static void CopyText(char* to, std::string_view from) {
    const size_t n = from.size();
    const char* source = from.data();
    if (n >= 8 && n <= 16) {
      std::memcpy(to, source, 8);
      std::memcpy(to + n - 8, source + n - 8, 8);
    } else if (n >= 4 && n < 8) {
      std::memcpy(to, source, 4);
      std::memcpy(to + n - 4, source + n - 4, 4);
    } else if (n > 16) {
      std::memcpy(to, source, n);
    } else if (n > 0) {  // one to three bytes: the first, the middle and the last
      to[0] = source[0];
      to[n / 2] = source[n / 2];
      to[n - 1] = source[n - 1];
    }
  }
  // Appends into a larger block.
  void AppendGrowing(std::string_view key, std::string_view value);
  // Copies the pairs into a new block of room for `pairs` pairs and `textBytes` bytes and returns
  // the old block (or null), which the caller frees.
  [[nodiscard]] uint32_t* Reallocate(size_t pairs, size_t textBytes);

  uint32_t* block_ = nullptr;
};

}  // namespace tavrel
