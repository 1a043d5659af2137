#pragma once
// The store keeps most character values as the character file writes them (Big5); only the
// names the reader converts, the offices it looked up in officer.h and `code_gb2312` are GBK.
// The views show every value in GBK, converted the way the load converts names.
#include <map>
#include <string>
#include <string_view>

#include "store/store.h"

namespace tavrel {

// Whether the character value stored under `key` is GBK already (otherwise Big5 as read).
// `officeNames`: those of the value's data set (an office found there is stored converted).
bool IsStoredAsGbk(std::string_view key, std::string_view stored,
                   const std::map<std::string, std::string>& officeNames);

// The character value in simplified GBK; the stored value itself is never changed.
std::string CharacterValueText(std::string_view key, std::string_view stored,
                               const std::map<std::string, std::string>& officeNames);

// The character value as the detail view shows it: converted as above, then put into words.
std::string ReadableCharacterValue(std::string_view key, std::string_view stored,
                                   const std::map<std::string, std::string>& officeNames);

}  // namespace tavrel
