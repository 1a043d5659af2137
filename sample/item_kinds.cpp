/*
 * Holds the fixed table of item kinds from which the planner draws items and builds their names. A
 * kind is known elsewhere by its row number: the planner stores that index in each item, and the
 * character writer uses it to collect the items of a kind again. Everything here is constant data,
 * so the span handed out stays valid for the whole run and calls may come in any order.
 */
#include "item_kinds.h"

#include <stdexcept>
#include <string_view>

namespace sample {
namespace {

// Words for the middle of an item name: AddItems puts a material before one of them and a grade
// after it. A word listed twice would be drawn twice as often.
constexpr const char* kSwords[] = {"劍", "刀", "短劍", "匕首", "彎刀"};
constexpr const char* kLances[] = {"槍", "矛", "戟", "長槍", "鐵戟"};
constexpr const char* kBows[] = {"弓", "長弓", "角弓", "連弩"};
constexpr const char* kFalchions[] = {"大刀", "戰斧", "巨錘", "偃月刀"};
constexpr const char* kPairs[] = {"雙劍", "雙刀", "雙鉤", "雙戟"};
constexpr const char* kThrown[] = {"飛刀", "飛鏢", "飛石", "袖箭"};
constexpr const char* kCapes[] = {"披風", "斗篷"};
constexpr const char* kBracers[] = {"護腕", "臂甲", "護臂"};
constexpr const char* kArmours[] = {"鎧", "戰甲", "鎖子甲", "皮甲", "戰袍"};
constexpr const char* kUnderwear[] = {"內衣", "軟甲", "內甲"};
constexpr const char* kJewels[] = {"項鍊", "戒指", "玉珮", "耳環", "時裝"};
constexpr const char* kSmallShields[] = {"小盾", "圓盾", "手盾"};
constexpr const char* kShields[] = {"大盾", "塔盾", "巨盾"};
constexpr const char* kBoots[] = {"靴", "戰靴", "布鞋", "草鞋"};
constexpr const char* kHelmets[] = {"頭盔", "戰盔", "頭冠", "金冠"};
constexpr const char* kHorses[] = {"馬", "駿馬", "戰馬", "寶馬"};
constexpr const char* kGoods[] = {"藥水", "丹", "丸", "散", "礦石", "木材", "獸皮", "寶石", "碎片"};
constexpr const char* kSouls[] = {"之魂", "武魂", "英魂"};
constexpr const char* kBags[] = {"福袋", "寶箱", "錦囊", "禮盒"};
constexpr const char* kBooks[] = {"秘笈", "兵書", "心法"};
constexpr const char* kSoldiers[] = {"兵令", "兵符", "募兵書"};
constexpr const char* kRecipes[] = {"製作法", "圖譜", "配方"};
constexpr const char* kArrows[] = {"羽箭", "火箭", "毒箭", "鐵箭"};

// Row order matters. AddItems makes one item per row in this order, and it files the Latin-named
// goods under the first row of kGoodsGroup, so "goods" has to stay ahead of "soul". A weight is a
// share of the sum, which is 101 here: a sword comes up in 10 draws of 101. A nullptr stands where
// a kind has no second spelling.
constexpr ItemKind kKinds[] = {
    {"sword", "itemTypeWeapon,itemTypeSword", "itemTypeWeapon,itemTypeTwoHand,itemTypeSword", kSwords, kWeaponGroup, 10},
    {"lance", "itemTypeWeapon,itemTypeLance", nullptr, kLances, kWeaponGroup, 8},
    {"bow", "itemTypeWeapon,itemTypeTwoHand,itemTypeBow", nullptr, kBows, kWeaponGroup, 6},
    {"falchion", "itemTypeWeapon,itemTypeTwoHand,itemTypeFalchion", "itemTypeWeapon,itemTypeTwoHand", kFalchions,
     kWeaponGroup, 6},
    {"pair", "itemTypeWeapon,itemTypeTwo,itemTypeTwoHand", nullptr, kPairs, kWeaponGroup, 4},
    {"thrown", "itemTypeWeapon,itemTypeThrow", nullptr, kThrown, kWeaponGroup, 3},
    {"cape", "itemTypePiFeng", nullptr, kCapes, kArmourGroup, 4},
    {"bracer", "itemTypeArm,itemTypeEquip", nullptr, kBracers, kArmourGroup, 4},
    {"armour", "itemTypeArmor", "itemTypeArmor,itemTypeEquip", kArmours, kArmourGroup, 8},
    {"underwear", "itemTypeUnderwear", nullptr, kUnderwear, kArmourGroup, 3},
    {"jewel", "itemTypeOther", nullptr, kJewels, kJewelGroup, 5},
    {"small shield", "itemTypeSmallShield", nullptr, kSmallShields, kArmourGroup, 3},
    {"shield", "itemTypeShield", nullptr, kShields, kArmourGroup, 3},
    {"boots", "itemTypeFoot", nullptr, kBoots, kArmourGroup, 4},
    {"helmet", "itemTypeHead", nullptr, kHelmets, kArmourGroup, 4},
    {"horse", "itemTypeHorse", nullptr, kHorses, kHorseGroup, 2},
    {"goods", "itemTypeItem,itemTypeNoUse", "itemTypeItem,itemTypeQuest", kGoods, kGoodsGroup, 10},
    {"soul", "itemTypeItem,itemTypeSoul", "itemTypeItem itemTypeSoul", kSouls, kGoodsGroup, 2},
    {"lucky bag", "itemTypeItem,itemTypeLetto", "itemTypeItem itemTypeLetto", kBags, kBagGroup, 3},
    {"skill book", "itemTypeItem,itemTypeSkillBook", nullptr, kBooks, kGoodsGroup, 3},
    {"soldier", "itemTypeItem,itemTypeSoldier", nullptr, kSoldiers, kGoodsGroup, 2},
    {"recipe", "itemTypeItem,itemTypeComposite", nullptr, kRecipes, kGoodsGroup, 2},
    {"arrows", "itemTypeArrow,itemTypeNoUse", nullptr, kArrows, kGoodsGroup, 2},
};

}  // namespace

std::span<const ItemKind> ItemKinds() { return kKinds; }

// Finds the row by its label, so rows may be added before it without a fixed index going stale.
size_t LuckyBagKind() {
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    if (std::string_view(kKinds[i].label) == "lucky bag") return i;
  }
  // Reached only if the label in the table is changed; throwing stops the run before a wrong index
  // marks other items as bags.
  throw std::logic_error("no lucky-bag kind");
}

}  // namespace sample
