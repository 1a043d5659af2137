#pragma once
// The store keeps most character values as the character file writes them (Big5); only the
// names the reader converts, the offices it looked up in officer.h and `code_gb2312` are GBK.
// The views show every value in GBK, converted the way the load converts names.
#include <string>
#include <string_view>

namespace tavrel {

// Whether the character value stored under `key` is GBK already (otherwise Big5 as read).
bool IsStoredAsGbk(std::string_view key, std::string_view stored);

// The character value in simplified GBK; the stored value itself is never changed.
std::string CharacterValueText(std::string_view key, std::string_view stored);

}  // namespace tavrel
