// A test's hands on one dialog window: clicks, typing, keys, menu choices,
// window actions, and reading back texts and client pixels. Every action is
// followed by the delivery of what it caused (messages, paints), but not by
// timers, which only the manual clock moves.
//
// What reads the framework's state is defined once
// (platform/testing/window_driver.cpp); the hands on the window and what only
// the window system knows, by each backend (<backend>/testing/). A backend
// without a screen says so for what needs one (std::logic_error).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/image_decoding.h"
#include "platform/framework/win_types.h"
#include "platform/testing/offscreen_dialog.h"

namespace platform::testing {

class WindowDriver {
public:
    explicit WindowDriver(HWND hwnd) : hwnd_(hwnd) {}
    HWND Handle() const { return hwnd_; }

    // A left-button click on a control, as the mouse would do it (nothing
    // happens when the window takes no input).
    void Click(int id);
    // Focuses control `id` and types the characters of `text` one by one;
    // the text is Windows-1252, as the program's.
    void Type(int id, std::string_view text);
    // Replaces an edit box's text in one go, as a paste would; the first
    // takes Windows-1252 text, the second any text in UTF-8.
    void Paste(int id, std::string_view text) { OffscreenDialog(hwnd_).Paste(id, text); }
    void PasteUtf8(int id, std::string_view utf8) { OffscreenDialog(hwnd_).PasteUtf8(id, utf8); }
    // A key chord such as "Enter", "Shift+Tab", "Alt+F4", "F1", "Alt", "A",
    // sent to whatever has the keyboard: an open menu, the menu bar, or the
    // window's focused control.
    void Press(std::string_view chord);
    // Chooses a menu item by its command id, as clicking it would.
    void ChooseMenu(UINT id) { OffscreenDialog(hwnd_).ChooseMenu(id); }
    // A slider's thumb dragged with the mouse to the place of `position` and
    // let go there.
    void DragSlider(int id, int position);
    // A click in a slider's channel at the place of `position`, beside the
    // thumb: a page toward it.
    void ClickSlider(int id, int position);
    // An item of a drop-down list chosen with the mouse: the list opened,
    // the item clicked.
    void ChooseItem(int id, int index);
    // The left mouse button pressed, the mouse moved, the button let go, at
    // points of the client area in client pixels (anywhere: outside the
    // client area too, where only a capture brings them to the dialog).
    void PressMouse(POINT point);
    void MoveMouse(POINT point);
    void ReleaseMouse(POINT point);
    void ClickClient(POINT point) {
        PressMouse(point);
        ReleaseMouse(point);
    }
    // Opens control `id`'s context menu, as the menu key would, and returns
    // once it has closed; the script's steps run meanwhile, in the menu's
    // own event loop.
    void ContextMenu(int id);
    // The desktop's close request (the close box, or Close in the window menu).
    void CloseBox();
    void Minimize();
    void Restore();
    // Sets the client area's size in pixels.
    void ResizeClient(int width, int height);

    std::string Text(int id) const;
    std::string Caption() const;
    // The id of the control that has the focus; 0 for none.
    int FocusedId() const;
    bool IsEnabled() const;
    bool IsIconic() const;
    bool IsMenuOpen() const;
    // The mark the menu item of command `id` shows: 0 for none, MF_CHECKED
    // for a check mark, MF_CHECKED | MFT_RADIOCHECK for a bullet.
    UINT MenuMarkShown(UINT id) const;
    SIZE ClientSize() const;
    // The window's place on the screen, frame included.
    RECT WindowRect() const;
    // A control's place and size in client pixels, by id or by its place in
    // the template (from 0).
    RECT ControlRect(int id) const;
    RECT ControlRectAt(std::size_t index) const;
    // A pixel of the kept client surface.
    COLORREF Pixel(int x, int y) const;
    // What a slider and a drop-down list show: the slider's position and
    // range, the list's items and the one shown chosen (-1: none).
    struct ShownSlider {
        int min, max, pos;
    };
    ShownSlider SliderShown(int id) const;
    std::vector<std::string> ItemsShown(int id) const;  // UTF-8
    int SelectionShown(int id) const;
    // Whether there is a screen to look at: the headless backend has none.
    bool HasScreen() const;
    // The client area as the screen shows it (offscreen: as the window's
    // backing store holds it), row by row.
    std::vector<COLORREF> ClientOnScreen() const;
    // The client pixels handed to the screen so far, for measuring.
    std::uint64_t PresentedPixels() const;
    // The texts of static controls that do not fit their boxes as shown.
    std::vector<std::string> TextsThatDoNotFit() const;
    // The icon the window hands to the desktop, as drawn at size x size
    // pixels; an empty image when the window has none.
    PixelImage WindowIcon(int size) const;

private:
    HWND hwnd_;
};

// The innermost open dialog: the one that takes input.
WindowDriver Active();
// The outermost open dialog: a program's main window.
WindowDriver Main();

}  // namespace platform::testing
