#pragma once
// The eight skill attributes of attack and defence values ("skillAttr_FIRE,20" and the like),
// shared by the character and the item detail.
#include <string>
#include <string_view>

enum class AttributeSide { Attack, Defence };

// The first attribute name of the table that `value` contains has its first occurrence replaced
// by the attack or defence label, and "%" is appended. Without any name, `value` unchanged.
std::string FormatAttributeValue(std::string_view value, AttributeSide side);
