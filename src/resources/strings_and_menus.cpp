/*
 * Builds the main window's menu entries once, on first use, and looks strings up by id.
 */
#include "platform/text_codec.h"
#include "resources/resources.h"

const std::vector<MenuEntry>& MenuResource(UINT id) {
  static const std::vector<MenuEntry> mainMenu{
      {ID_LOAD_ALL, tavrel::GbkText("分析文件"), false},
      {ID_FORMULA_CALC, tavrel::GbkText("公式计算"), false},
  };
  // Static as well, because the result is returned by reference.
  static const std::vector<MenuEntry> none;
  return id == IDR_MENU ? mainMenu : none;
}

std::string LoadStringResource(UINT id) {
  if (id == IDS_ABOUTBOX) return tavrel::GbkText("关于 Tavrel(&A)...");
  return std::string();
}
