// A headless dialog's menu bar and what the keys do to it, as on a classic
// desktop: Alt alone puts the keyboard on the bar, Alt and a mnemonic open
// that pop-up, a mnemonic or Enter in an open pop-up chooses the item, and
// Escape leaves. A chosen item posts its command to the dialog.
#pragma once

#include <vector>

#include "platform/backend/dialog_layout.h"
#include "platform/headless/key_press.h"

namespace platform::headless {

class MenuKeyboard {
public:
    MenuKeyboard(std::vector<MenuItemLayout> bar, HWND dialog)
        : bar_(std::move(bar)), dialog_(dialog) {}

    bool HasMenu() const { return !bar_.empty(); }
    bool IsOpen() const { return open_ >= 0; }
    // Whether the keyboard is on the bar or in an open pop-up.
    bool HasKeyboard() const { return onBar_ || IsOpen(); }

    // Whether the key was the menu's: Alt alone, Alt with a mnemonic, or any
    // key while the menu has the keyboard.
    bool Press(const KeyPress& key);
    // Whether an item has this command.
    bool Contains(UINT id) const;
    // Chooses the item with this command, as a click would; false when there
    // is none or it is grayed.
    bool Choose(UINT id);
    void Close();

    // The marks the bar shows: the command item's MF_CHECKED and
    // MFT_RADIOCHECK (0 for an item that is not there), as Mark sets them.
    UINT Marks(UINT id) const;
    void Mark(UINT id, UINT marks);

private:
    bool OpenByMnemonic(char32_t c);
    void Open(int popup);
    void PressInPopup(const KeyPress& key);
    void Post(const MenuItemLayout& item);

    std::vector<MenuItemLayout> bar_;
    HWND dialog_;
    bool onBar_ = false;
    int barItem_ = 0;
    int open_ = -1;  // the open pop-up's index on the bar
    int item_ = -1;  // the highlighted item of the open pop-up
};

}  // namespace platform::headless
