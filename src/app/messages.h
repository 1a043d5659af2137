#pragma once
// The texts of the main window's message boxes, in UTF-8 (shown in GBK through tavrel::GbkText).
// "%s" stands for a name and is filled with FillPlaceholder, never used as a format.

#include "views/lookup_messages.h"  // the lookups' own

namespace tavrel {

// Choosing the game folder ("打开文件夹..." or a folder dropped onto the window); "%s" is the folder.
constexpr const char* kNoGameDataMessage =
    "文件夹 %s 中没有找到游戏数据。\n应选择含有 data 子文件夹的文件夹，data 中有 Players.txt 等游戏文件。";

// The hints of the empty lists: what fills them.
constexpr const char* kEmptyCharacterListCue =
    "还没有读取角色。\n选择菜单“打开文件夹...”，找到含有 data 子文件夹的游戏文件夹；或选择“分析文件”读取当前文件夹。";
// After a load that read data/Players.txt and found no character in it.
constexpr const char* kNoCharacterInFileCue =
    "data/Players.txt 已读取，但其中没有角色：文件是空的，或没有一个角色区块。";
// After the message that DROPITEM.TXT was not found, when the characters were read: what is there.
// The first "%s" is the count of characters, the second of items.
constexpr const char* kReadWithoutDropTables = "已读取 %s 个角色和 %s 个物品；没有掉落表，角色和福袋的掉落信息是空的。";
constexpr const char* kEmptyItemListCue = "用上方的“搜索物品”或“筛选”列出物品。";

}  // namespace tavrel
