#pragma once

namespace tavrel {

// What the lookups say when they find nothing, in UTF-8 (shown in GBK through tavrel::GbkText).
// "%s" stands for a name and is filled with FillPlaceholder, never used as a format. The window
// shows them in message boxes; tavrel-cli prints them.

constexpr const char* kCharacterNotFoundMessage = "未能找到 %s 的信息！";
constexpr const char* kDropCharacterNotFoundMessage = "未能找到 %s 的数据！！";
constexpr const char* kNoLuckyBagDropMessage = "未能找到 %s 的掉落（drop）信息！";
constexpr const char* kNoCharacterFoundMessage = "未能搜索到相关的角色信息！";
constexpr const char* kNoItemFoundMessage = "未能搜索到相关的物品信息！";

// The status line when a drop table's row names an item that no item file holds (the data check
// lists it as an unknown item).
constexpr const char* kUnknownItemStatus = "物品文件中没有 %s 这个物品（掉落表里的未知物品）";
// The status line before any character is shown.
constexpr const char* kIdleStatusText = "尚未选择角色：双击角色列表中的角色，查看它的属性、出现地点和掉落";

}  // namespace tavrel
