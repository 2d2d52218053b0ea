#include "menu_dialog.h"

#include "platform/framework/resources.h"
#include "platform/testing/script.h"

namespace menu_dialog {
namespace {

using platform::MenuItemTemplate;

constexpr int IDR_MARKS_MENU = 390;

constexpr MenuItemTemplate kViewMenu[] = {
    {"&Grid", ID_GRID, MF_CHECKED},
    {"&Ruler", ID_RULER, MF_STRING},
    {"", 0, MF_SEPARATOR},
    {"&Small", ID_SMALL, MF_STRING},
    {"&Medium", ID_MEDIUM, MF_STRING},
    {"&Large", ID_LARGE, MF_END},
};
constexpr MenuItemTemplate kToolsMenu[] = {
    {"&Other", ID_OTHER, MF_END},
};
constexpr MenuItemTemplate kMenuBar[] = {
    {"&View", 0, MF_POPUP, kViewMenu},
    {"&Tools", 0, MF_POPUP | MF_END, kToolsMenu},
};
constexpr platform::MenuTemplate kMenus[] = {{IDR_MARKS_MENU, kMenuBar}};

// The button away from the open View menu, which would cover it.
constexpr platform::ControlTemplate kControls[] = {
    {platform::ControlClass::Button, IDOK, "OK",
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 150, 40, 40, 14},
};

constexpr platform::DialogTemplate kTemplate{
    0,
    false,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    0,
    0,
    0,
    200,
    60,
    IDR_MARKS_MENU,
    "Marks",
    {8, 0, false, 1, "MS Sans Serif"},
    kControls};

}  // namespace

const platform::ResourceModule& Resources() {
    static const platform::ResourceModule module{{}, kMenus, {}, {}, nullptr};
    return module;
}

MenuDialog::MenuDialog() : CDialog(0) {
    InitModalIndirect(&kTemplate);
}

const MessageMap* MenuDialog::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        OnCommand<&MenuDialog::OnGrid>(ID_GRID),   OnCommand<&MenuDialog::OnRuler>(ID_RULER),
        OnCommand<&MenuDialog::OnSmall>(ID_SMALL), OnCommand<&MenuDialog::OnMedium>(ID_MEDIUM),
        OnCommand<&MenuDialog::OnLarge>(ID_LARGE),
    };
    static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
    return &kMap;
}

// Before the window shows: the bullet is there when the menu first opens.
BOOL MenuDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    GetMenu()->CheckMenuRadioItem(ID_SMALL, ID_LARGE, ID_MEDIUM, MF_BYCOMMAND);
    return TRUE;
}

void MenuDialog::OnGrid() {
    log.push_back("grid");
    const bool checked = (GetMenu()->GetMenuState(ID_GRID, MF_BYCOMMAND) & MF_CHECKED) != 0;
    GetMenu()->CheckMenuItem(ID_GRID, MF_BYCOMMAND | (checked ? MF_UNCHECKED : MF_CHECKED));
}

void MenuDialog::OnRuler() {
    log.push_back("ruler");
}

void MenuDialog::OnSize(UINT nID) {
    log.push_back(nID == ID_SMALL ? "small" : nID == ID_MEDIUM ? "medium" : "large");
    GetMenu()->CheckMenuRadioItem(ID_SMALL, ID_LARGE, nID, MF_BYCOMMAND);
}

void InMenuDialog(const std::function<void(MenuDialog&)>& step) {
    // The menu template is looked up in this module while the dialog runs.
    struct Module {
        const platform::ResourceModule* previous = platform::SetResourceModule(&Resources());
        ~Module() { platform::SetResourceModule(previous); }
    } module;
    MenuDialog dialog;
    platform::testing::Script script;
    script.Then([&] {
        step(dialog);
        dialog.EndDialog(IDCANCEL);
    });
    script.Run([&] { dialog.DoModal(); });
}

}  // namespace menu_dialog
