#pragma once
// "比较版本": the changes from an older version of the data to the one loaded, one line each under
// its group (template 142), with a filter field; a double-click or Enter on a line asks the owner
// to show what it is about, and "复制" copies the selected lines as changelog text. The dialog
// keeps the older version, so that a record only it has can still be shown.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "store/store.h"
#include "views/version_changelog.h"

namespace tavrel {

class CVersionDiffDlg : public CDialog {
 public:
  // Shows what `line` is about; `oldVersion` is the older data set.
  using ShowLineFunction = std::function<void(const ChangelogLine& line, const StoreData& oldVersion)>;

  CVersionDiffDlg(std::string captionGbk, std::vector<ChangelogGroup> groups, StoreData oldVersion,
                  std::filesystem::path oldFolder, ShowLineFunction showLine, CWnd* parent = nullptr);
  ~CVersionDiffDlg() override;

  // The older data set and its game folder, held while the window is open (closed, it lets the
  // older data go: nothing of it is kept).
  const StoreData& OldVersion() const { return oldVersion_; }
  const std::filesystem::path& OldFolder() const { return oldFolder_; }
  // The changes anew (the loaded data changed): the list shows them, filtered as before.
  void ShowChanges(std::string captionGbk, std::vector<ChangelogGroup> groups);

  void OnOK() override;      // IDOK (关闭): closes and lets the older data go
  void OnCancel() override;  // the window's close: the same

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* exchange) override;
  BOOL PreTranslateMessage(MSG* message) override;
  const MessageMap& GetMessageMap() const override;

  void OnFilter();          // IDC_DIFF_FILTER, or Enter in the filter field: the lines holding its text
  void OnDblclkDiffList();  // IDC_DIFF_LIST, or Enter in it: shows the line's record
  void OnCopy();            // IDC_DIFF_COPY: the selected lines, else every line shown

  CEdit m_filterEdit;    // IDC_DIFF_FILTER_EDIT
  CListCtrl m_diffList;  // IDC_DIFF_LIST

 private:
  struct ShownLine {
    size_t group;
    size_t line;
  };
  void ShowLines();

  void LetOldVersionGo();

  std::string caption_;
  std::vector<ChangelogGroup> groups_;
  StoreData oldVersion_;
  std::filesystem::path oldFolder_;
  ShowLineFunction showLine_;
  std::vector<ShownLine> shown_;  // the list's rows
};

}  // namespace tavrel
