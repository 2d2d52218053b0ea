// A dialog of a program that runs in a session without a screen, handled in
// tests as a person would handle it (a paste, a press, a menu): the drivers
// build on it. Every action is followed by the delivery of what it caused
// (messages, paints), but not by timers, which the clock moves. What it
// reads is defined once (platform/testing/offscreen_dialog.cpp); the hands,
// by each backend (<backend>/testing/).
#pragma once

#include <string_view>

#include "platform/core/surface.h"
#include "platform/framework/win_types.h"

namespace platform::testing {

class OffscreenDialog {
public:
    explicit OffscreenDialog(HWND hwnd) : hwnd_(hwnd) {}
    HWND Handle() const { return hwnd_; }

    // The outermost open dialog: a program's main window.
    static OffscreenDialog Main();

    // Replaces an edit box's text in one go, as a paste would: the box takes
    // the focus, its old text is replaced and the caret ends after the new
    // one. The first takes Windows-1252 text, the second any text in UTF-8.
    void Paste(int id, std::string_view text);
    void PasteUtf8(int id, std::string_view utf8);
    // A push button pressed with the mouse: it takes the focus, then sends
    // its command.
    void Press(int id);
    // Chooses a menu item by its command id, as clicking it would (nothing
    // happens when the window takes no input).
    void ChooseMenu(UINT id);
    // Ends the dialog as Escape would: the command IDCANCEL.
    void Cancel();

    SIZE ClientSize() const;
    // The kept client surface: what the program has drawn.
    const Surface& ClientPixels() const;
    // The client area as the window shows it: the kept surface with the
    // controls drawn over it by the same widgets, style and fonts. `into`
    // takes the client area's size.
    void RenderClient(Surface& into) const;
    // The smallest rectangle around the regions that the program draws itself
    // (CWnd::SetAccessibleRegion), in client pixels; empty without any.
    RECT DrawnBounds() const;

private:
    HWND hwnd_;
};

}  // namespace platform::testing
