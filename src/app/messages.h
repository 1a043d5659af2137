#pragma once
// The texts of the main window's message boxes, in UTF-8 (shown in GBK through tavrel::GbkText).
// "%s" stands for a name and is filled with FillPlaceholder, never used as a format.

constexpr const char* kBusyMessage = "正在解析文件中！！！";
constexpr const char* kNoCharacterFileMessage = "解析文件失败！没有找到Players.txt文件";
constexpr const char* kNoDropTableFileMessage = "解析文件失败！没有找到DropItem.txt";
constexpr const char* kCharacterNotFoundMessage = "未能找到 %s 的信息！";
constexpr const char* kDropCharacterNotFoundMessage = "未能找到 %s 的数据！！";
constexpr const char* kNoLuckyBagDropMessage = "未能找到 %s 的掉落（drop）信息！";
constexpr const char* kNoCharacterFoundMessage = "未能搜索到相关的角色信息！";
constexpr const char* kNoItemFoundMessage = "未能搜索到相关的物品信息！";

// Choosing the game folder ("打开文件夹..." or a folder dropped onto the window); "%s" is the folder.
constexpr const char* kNoGameDataMessage =
    "文件夹 %s 中没有找到游戏数据。\n应选择含有 data 子文件夹的文件夹，data 中有 Players.txt 等游戏文件。";
constexpr const char* kCannotEnterFolderMessage = "无法打开文件夹 %s。";

// After a load that found several files for one name (differing only in capitals): the name,
// then the names found and the one read.
constexpr const char* kAmbiguousFileMessage = "有多个文件只在大小写上不同，都对应 %s：";
constexpr const char* kAmbiguousFileSeparator = "、";
constexpr const char* kAmbiguousFileReadMessage = "。已读取 %s。";
