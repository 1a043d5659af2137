/*
 * Sets up the main window and directs its input to the handlers. DoDataExchange ties the control
 * members to the controls of the template, and OnInitDialog then gives them columns, choices and
 * hints. From there on, clicks, double-clicks, menu commands and accelerators reach their handlers
 * through the one table in GetMessageMap. PreTranslateMessage looks at key presses first and turns
 * Enter into the notification a mouse would have caused, so keyboard and mouse end in the same
 * handler.
 */
#include "app/tavrel_dlg.h"

#include "app/about_dlg.h"
#include "app/data_check_dlg.h"
#include "app/farm_dlg.h"
#include "app/item_sources_dlg.h"
#include "app/messages.h"
#include "app/version_diff_dlg.h"
#include "loading/read_ahead.h"
#include "platform/text_codec.h"
#include "resources/resources.h"
#include "views/item_type_filter.h"

namespace tavrel {

CTavrelDlg::CTavrelDlg(CWnd* parent)
    : CDialog(MainDialogTemplate(), parent), m_hIcon(LoadIconResource(IDR_MAINFRAME)) {}

// Defined here and not in the header: the tool windows are held by unique_ptr to classes the
// header only declares, and deleting them needs the complete types included above.
CTavrelDlg::~CTavrelDlg() = default;

// A control member is usable only after its line here has run, so a new control needs both the
// member and a DDX_Control line.
void CTavrelDlg::DoDataExchange(CDataExchange* exchange) {
  CDialog::DoDataExchange(exchange);
  DDX_Control(exchange, IDC_DROP_INFO, m_dropInfo);
  DDX_Control(exchange, IDC_CHARACTER_LIST, m_characterList);
  DDX_Control(exchange, IDC_DROP_ID_LIST, m_dropIdList);
  DDX_Control(exchange, IDC_CHARACTER_SEARCH_EDIT, m_characterSearchEdit);
  DDX_Control(exchange, IDC_CHARACTER_SEARCH, m_characterSearchButton);
  DDX_Control(exchange, IDC_ITEM_SEARCH_EDIT, m_itemSearchEdit);
  DDX_Control(exchange, IDC_ITEM_SEARCH, m_itemSearchButton);
  DDX_Control(exchange, IDC_ITEM_LIST, m_itemList);
  DDX_Control(exchange, IDC_DROP_CHARACTER_LIST, m_dropCharacterList);
  DDX_Control(exchange, IDC_LUCKY_BAG_LIST, m_luckyBagList);
  DDX_Control(exchange, IDC_BASIC_INFO, m_basicInfo);
  DDX_Control(exchange, IDC_TYPE_FILTER, m_typeFilter);
}

const MessageMap& CTavrelDlg::GetMessageMap() const {
  using K = MessageKind;
  using N = Notification;
  // Built on the first call and then shared by every instance, which works because the routes name
  // member functions and hold nothing of one window. ID_QUIT goes to OnCancel, which leaves Ctrl+Q
  // a way to close the window although Escape is swallowed below.
  static const MessageMap map{
      SysCommandRoute<&CTavrelDlg::OnSysCommand>(),
      Route<&CTavrelDlg::OnDblclkDropTableList>(K::ControlNotification, IDC_DROP_ID_LIST, N::DoubleClick),
      Route<&CTavrelDlg::OnDblclkCharacterList>(K::ControlNotification, IDC_CHARACTER_LIST, N::DoubleClick),
      Route<&CTavrelDlg::OnSearchCharacter>(K::ControlNotification, IDC_CHARACTER_SEARCH, N::Clicked),
      Route<&CTavrelDlg::OnSearchItem>(K::ControlNotification, IDC_ITEM_SEARCH, N::Clicked),
      Route<&CTavrelDlg::OnDblclkItemList>(K::ControlNotification, IDC_ITEM_LIST, N::DoubleClick),
      Route<&CTavrelDlg::OnDblclkDropCharacterList>(K::ControlNotification, IDC_DROP_CHARACTER_LIST, N::DoubleClick),
      Route<&CTavrelDlg::LoadAll>(K::Command, ID_LOAD_ALL),
      Route<&CTavrelDlg::OnDblclkLuckyBagList>(K::ControlNotification, IDC_LUCKY_BAG_LIST, N::DoubleClick),
      Route<&CTavrelDlg::OnFormulaCalc>(K::Command, ID_FORMULA_CALC),
      Route<&CTavrelDlg::OnItemSources>(K::Command, ID_ITEM_SOURCES),
      Route<&CTavrelDlg::OnDataCheck>(K::Command, ID_DATA_CHECK),
      Route<&CTavrelDlg::OnVersionDiff>(K::Command, ID_VERSION_DIFF),
      Route<&CTavrelDlg::OnExportSite>(K::Command, ID_EXPORT_SITE),
      Route<&CTavrelDlg::OnExportTables>(K::Command, ID_EXPORT_TABLES),
      Route<&CTavrelDlg::OnDropRule>(K::Command, ID_DROP_RULE),
      Route<&CTavrelDlg::OnFarm>(K::Command, ID_FARM),
      Route<&CTavrelDlg::OnFilterItems>(K::ControlNotification, IDC_FILTER, N::Clicked),
      Route<&CTavrelDlg::OnOpenFolder>(K::Command, ID_OPEN_FOLDER),
      DropFilesRoute<&CTavrelDlg::OnDropFiles>(),
      Route<&CTavrelDlg::OnDblclkDropInfo>(K::ControlNotification, IDC_DROP_INFO, N::DoubleClick),
      Route<&CTavrelDlg::OnAppAbout>(K::Command, ID_APP_ABOUT),
      Route<&CTavrelDlg::OnFindItem>(K::Command, ID_FIND_ITEM),
      Route<&CTavrelDlg::OnFindCharacter>(K::Command, ID_FIND_CHARACTER),
      Route<&CTavrelDlg::OnCancel>(K::Command, ID_QUIT),
  };
  return map;
}

BOOL CTavrelDlg::OnInitDialog() {
  // Must come first: as in MFC, the base call runs DoDataExchange, and the code below already uses
  // the bound controls.
  CDialog::OnInitDialog();

  if (CMenu* systemMenu = GetSystemMenu(FALSE)) {
    const std::string about = LoadStringResource(IDS_ABOUTBOX);
    // With an empty text neither the separator nor the entry is added, so the system menu never
    // ends in a bare line.
    if (!about.empty()) {
      systemMenu->AppendMenu(MF_SEPARATOR);
      systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
    }
  }

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  m_dropInfo.InsertColumn(0, GbkText("物品"), LVCFMT_LEFT, 160);
  m_dropInfo.InsertColumn(1, GbkText("概率"), LVCFMT_LEFT, 100);
  // The new styles are or-ed onto the present ones, since setting them alone would clear whatever
  // the list already had.
  m_dropInfo.SetExtendedStyle(m_dropInfo.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);

  m_basicInfo.InsertColumn(0, GbkText("键"), LVCFMT_LEFT, 60);
  m_basicInfo.InsertColumn(1, GbkText("值"), LVCFMT_LEFT, 130);
  m_basicInfo.SetExtendedStyle(m_basicInfo.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);

  for (const std::string& entry : ItemTypeFilterChoices()) {
    const int index = m_typeFilter.AddString(entry);
    // The separator test goes by position alone, so the box must keep the order of
    // ItemTypeFilterChoices; sorted entries would disable the wrong rows.
    if (IsItemTypeFilterSeparator(index)) m_typeFilter.EnableEntry(index, false);  // "-----" cannot be chosen
  }
  m_typeFilter.SetCurSel(0);

  m_characterList.SetCueText(GbkText(kEmptyCharacterListCue));
  m_itemList.SetCueText(GbkText(kEmptyItemListCue));

  // An accelerator only sends its command id, so each one given here needs a route in
  // GetMessageMap.
  AddAccelerator("Ctrl+F", ID_FIND_ITEM);
  AddAccelerator("Ctrl+Shift+F", ID_FIND_CHARACTER);
  AddAccelerator("Ctrl+Q", ID_QUIT);

  DragAcceptFiles(TRUE);
  ShowGameFolder();
  read_ahead::StartWorkers();  // ready for the first load
  return TRUE;
}

void CTavrelDlg::OnSysCommand(UINT id, LPARAM parameter) {
  // Windows uses the low four bits of a system command id itself, so they are masked off before
  // comparing: 0x0013 would be compared as 0x0010. IDM_ABOUTBOX must therefore have those bits
  // clear.
  if ((id & 0xFFF0) == IDM_ABOUTBOX) {
    OnAppAbout();
  } else {
    CDialog::OnSysCommand(id, parameter);
  }
}

void CTavrelDlg::OnAppAbout() {
  CAboutDlg about;
  about.DoModal();
}

namespace {

// What Enter does in the focused control: the search of an edit, the double-click of a list,
// the click of a button.
struct EnterAction {
  int focused;
  int target;
  Notification notification;
};
// A search edit passes Enter on to its button, while the other rows name the same control twice. A
// control without a row, such as IDC_TYPE_FILTER, does nothing on Enter.
constexpr EnterAction kEnterActions[] = {
    {IDC_CHARACTER_SEARCH_EDIT, IDC_CHARACTER_SEARCH, Notification::Clicked},
    {IDC_ITEM_SEARCH_EDIT, IDC_ITEM_SEARCH, Notification::Clicked},
    {IDC_CHARACTER_SEARCH, IDC_CHARACTER_SEARCH, Notification::Clicked},
    {IDC_ITEM_SEARCH, IDC_ITEM_SEARCH, Notification::Clicked},
    {IDC_FILTER, IDC_FILTER, Notification::Clicked},
    {IDC_CHARACTER_LIST, IDC_CHARACTER_LIST, Notification::DoubleClick},
    {IDC_DROP_ID_LIST, IDC_DROP_ID_LIST, Notification::DoubleClick},
    {IDC_ITEM_LIST, IDC_ITEM_LIST, Notification::DoubleClick},
    {IDC_DROP_CHARACTER_LIST, IDC_DROP_CHARACTER_LIST, Notification::DoubleClick},
    {IDC_LUCKY_BAG_LIST, IDC_LUCKY_BAG_LIST, Notification::DoubleClick},
    {IDC_DROP_INFO, IDC_DROP_INFO, Notification::DoubleClick},
};

}  // namespace

// Enter and Escape never end the main window. Enter acts on the focused control instead.
BOOL CTavrelDlg::PreTranslateMessage(MSG* message) {
  if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) {
    // A message without a window gets id 0 here, so the null pointer is not followed.
    const int focused = message->hwnd != nullptr ? message->hwnd->GetDlgCtrlID() : 0;
    for (const EnterAction& action : kEnterActions) {
      // The loop runs on after a match, but each focused id has one row, so one key press sends at
      // most one notification.
      if (action.focused == focused) Dispatch(MessageKind::ControlNotification, action.target, action.notification);
    }
    // Returned even when no row matched; otherwise the base class would see the key and could
    // treat it as the dialog's default button.
    return TRUE;
  }
  if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) return TRUE;
  return CDialog::PreTranslateMessage(message);
}

// The calculator is a member, so every opening runs the same object, unlike the About box, which
// is built anew each time.
void CTavrelDlg::OnFormulaCalc() { m_calculator.DoModal(); }

void CTavrelDlg::OnFindItem() { m_itemSearchEdit.SetFocus(); }

void CTavrelDlg::OnFindCharacter() { m_characterSearchEdit.SetFocus(); }

}  // namespace tavrel
