#pragma once
// The eight skill attributes of attack and defence values ("skillAttr_FIRE,20" and the like),
// shared by the character and the item detail.
#include <string>
#include <string_view>

namespace tavrel {

enum class AttributeSide { Attack, Defence };

// Every attribute name in `value` is replaced by its attack or defence label, and each attribute's
// text (the label and what follows up to the separators before the next name, or the end) gets its
// own "%": "skillAttr_SLASH,10,skillAttr_FIRE,5" reads "砍防 + 10%,火防 + 5%". One name reads as
// its label, the rest of the value and one "%" at the end. Without any name, `value` unchanged.
std::string FormatAttributeValue(std::string_view value, AttributeSide side);

}  // namespace tavrel
