// A dialog as the core hands it to a backend to make: the template resolved
// once for every backend, with places in client pixels, texts in UTF-8, the
// menu and the pictures looked up, and which label names which control.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/image_decoding.h"
#include "platform/framework/resource_types.h"

namespace platform {

struct ControlLayout {
    ControlClass kind;
    int id;
    std::string text;  // UTF-8; '&' marks a mnemonic, "&&" stands for '&'
    DWORD style;
    DWORD exStyle;
    // Client pixels; a picture's is its bitmap's size, a drop-down list's
    // that of the closed list (kClosedListHeight high).
    RECT rect;
    // The bitmap of an SS_BITMAP picture; none when it is missing or corrupt.
    std::optional<PixelImage> picture;
    // The index of the static text that names this control for assistive
    // technology (FindControlLabels), or -1.
    int label = -1;
    // The height of a drop-down list's open list, below the closed one, as
    // the template gives the two together (a classic template's height of a
    // combo box is that of the whole list); 0 for other controls.
    int listHeight = 0;
};

// The height of a closed drop-down list in dialog units: the box of one line
// of the dialog font, whatever height the template gives it.
inline constexpr int kClosedListHeight = 13;

struct MenuItemLayout {
    std::string text;  // UTF-8; '&' marks the mnemonic
    UINT id;
    UINT flags;  // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED
    std::vector<MenuItemLayout> popup;
};

struct DialogLayout {
    std::string caption;  // UTF-8
    DWORD style;
    DWORD exStyle;
    SIZE client;  // pixels
    int fontPointSize;
    int fontWeight;
    bool fontItalic;
    std::string fontFace;                 // UTF-8
    std::vector<MenuItemLayout> menu;     // the menu bar's items; empty: none
    std::vector<ControlLayout> controls;  // in template order
};

}  // namespace platform
