// A dialog of the tests' own with a menu bar whose items carry marks: a
// check item from the template that its command toggles (Grid), one whose
// command leaves its mark alone (Ruler), and a group of radio items (Small,
// Medium, Large) whose bullet the dialog sets in OnInitDialog and moves as
// one of them is chosen, as a program shows the mode it is in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/framework.h"

namespace menu_dialog {

inline constexpr UINT ID_GRID = 32900;    // checked in the template, toggled
inline constexpr UINT ID_RULER = 32901;   // its handler leaves the mark alone
inline constexpr UINT ID_SMALL = 32902;   // Small, Medium, Large: one group
inline constexpr UINT ID_MEDIUM = 32903;  // the one OnInitDialog checks
inline constexpr UINT ID_LARGE = 32904;
inline constexpr UINT ID_OTHER = 32905;  // in the second pop-up

class MenuDialog : public CDialog {
public:
    MenuDialog();

    // The commands received, oldest first, e.g. "grid", "large".
    std::vector<std::string> log;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

protected:
    BOOL OnInitDialog() override;
    void OnGrid();
    void OnRuler();
    void OnSize(UINT nID);

private:
    void OnSmall() { OnSize(ID_SMALL); }
    void OnMedium() { OnSize(ID_MEDIUM); }
    void OnLarge() { OnSize(ID_LARGE); }
};

// The resource module that holds the dialog's menu.
const platform::ResourceModule& Resources();

// Runs the dialog with `step` as the one step of a script in it; the dialog
// ends after it.
void InMenuDialog(const std::function<void(MenuDialog&)>& step);

}  // namespace menu_dialog
