// A test's view of what assistive technology is told about a dialog, read
// through Qt's accessibility as the screen reader's bridge reads it, and a
// screen reader's hands on an edit box's text. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/win_types.h"

namespace platform::testing {

struct AccessibleNode {
    std::string role;  // as AT-SPI names it: "dialog", "alert", "text", "label", "image",
                       // "notification", ...
    std::string name;
    std::string description;
    std::string labelledBy;  // the name of what labels it, if anything does
    std::string value;       // a slider's position, a list's chosen item
    bool focusable = false;
    bool focused = false;
    bool editable = false;
    bool checkable = false;  // a check box or a radio item, of a menu too
    bool checked = false;
};

// The dialog window and everything in it, depth first.
std::vector<AccessibleNode> AccessibleTree(HWND dialog);
// The first object of the tree with this role and name.
AccessibleNode FindAccessible(HWND dialog, std::string_view role, std::string_view name);
// A control of the dialog.
AccessibleNode AccessibleControl(HWND dialog, int id);

// A slider's position set as a screen reader sets it.
void AccessibleSetValue(HWND dialog, int id, double value);

// An edit box through its text interfaces, as a screen reader edits it.
std::string AccessibleText(HWND dialog, int id);
int AccessibleCaret(HWND dialog, int id);
void AccessibleSetText(HWND dialog, int id, std::string_view text);
void AccessibleInsertText(HWND dialog, int id, int offset, std::string_view text);
void AccessibleDeleteText(HWND dialog, int id, int start, int end);

}  // namespace platform::testing
