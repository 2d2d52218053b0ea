// Resources as data: dialog templates, menus, icon and bitmap files, and the
// version record. A program describes its resources with these records and
// registers them once as its resource module.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/framework/win_types.h"

namespace platform {

// The window class of a dialog control: "Button", "Edit", "Static", the
// slider "msctls_trackbar32" (TRACKBAR_CLASS), the drop-down list "ComboBox",
// and the framework's own drawn area: a part of the client area that the
// program draws on the dialog's surface, which draws nothing itself, takes
// the focus when it is a tab stop and hands its keys and mouse to the dialog
// (see win_controls.h and CWnd::SetAccessibleRegion).
enum class ControlClass { Button, Edit, Static, Trackbar, ComboBox, DrawnArea };

// How a template's texts are written: in Windows-1252, as the classic
// program's resources are, or in UTF-8, for a program that needs characters
// beyond that code page. The texts of a dialog and its controls, or of a menu,
// share one encoding.
enum class TextEncoding { Windows1252, Utf8 };

struct ControlTemplate {
    ControlClass kind;
    int id;                 // -1 for controls that no code addresses
    std::string_view text;  // in its dialog's encoding
    DWORD style;
    DWORD exStyle;
    std::int16_t x, y, cx, cy;  // dialog units
    DWORD helpId = 0;
    int imageId = 0;  // the bitmap resource of an SS_BITMAP picture
};

struct FontSpec {
    int pointSize;
    int weight;
    bool italic;
    int charSet;
    std::string_view face;
};

struct DialogTemplate {
    int id;
    bool extended;  // a DIALOGEX template (with help ids) rather than a classic one
    DWORD style;
    DWORD exStyle;
    DWORD helpId;
    std::int16_t x, y, cx, cy;  // dialog units; cx, cy give the client size
    int menuId;                 // 0: no menu
    std::string_view caption;
    FontSpec font;
    std::span<const ControlTemplate> controls;
    TextEncoding texts = TextEncoding::Windows1252;
};

// A menu item: a command (id, text), a separator (MF_SEPARATOR), or a pop-up
// (MF_POPUP) with its own items. MF_END marks the last item of its level.
struct MenuItemTemplate {
    std::string_view text;  // '&' marks the mnemonic
    UINT id;
    UINT flags;
    std::span<const MenuItemTemplate> popup = {};
};

struct MenuTemplate {
    int id;
    std::span<const MenuItemTemplate> items;
    TextEncoding texts = TextEncoding::Windows1252;
};

// An icon group or a bitmap, stored as the bytes of its .ico or .bmp file.
struct BinaryResource {
    int id;
    std::span<const unsigned char> bytes;
};

struct VersionString {
    std::string_view key;
    std::string_view value;
};

struct VersionRecord {
    WORD fileVersion[4];
    WORD productVersion[4];
    DWORD flagsMask;
    DWORD flags;
    DWORD fileOs;
    DWORD fileType;
    DWORD fileSubtype;
    std::uint64_t fileDate;
    std::string_view stringBlock;  // language and code page, e.g. "040904b0"
    std::span<const VersionString> strings;
    WORD translationLanguage;
    WORD translationCodePage;
};

struct ResourceModule {
    std::span<const DialogTemplate> dialogs;
    std::span<const MenuTemplate> menus;
    std::span<const BinaryResource> icons;
    std::span<const BinaryResource> bitmaps;
    const VersionRecord* version = nullptr;
};

}  // namespace platform
