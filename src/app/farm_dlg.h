#pragma once
// "哪里刷": every character and lucky bag that gives an item under the drop rule, ranked by the
// chance per kill (per opening), with the way through bags and the places (template 144), in a
// tool window; a double-click (or Enter) on a row asks the owner to show that character or bag.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "views/drop_chances.h"

namespace tavrel {

class CFarmDlg : public CDialog {
 public:
  using ShowSourceFunction = std::function<void(bool bag, const std::string& name)>;

  // `item` in GBK, as the item detail shows it.
  CFarmDlg(std::string item, DropRule rule, ShowSourceFunction showSource, CWnd* parent = nullptr);
  ~CFarmDlg() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL PreTranslateMessage(MSG* message) override;
  const MessageMap& GetMessageMap() const override;

  void OnDblclkFarmList();  // IDC_FARM_LIST; Enter on the list does the same

  // Ranks `item` under `rule` instead (the window stays open).
  void ShowFarm(const std::string& item, const DropRule& rule);
  const std::string& Item() const { return item_; }

  CListCtrl m_farmList;  // IDC_FARM_LIST: 来源, 几率, 90% 次数, 经由福袋, 出现地点

 private:
  std::string item_;
  DropRule rule_;
  ShowSourceFunction showSource_;
  std::vector<FarmSource> sources_;  // per row
};

}  // namespace tavrel
