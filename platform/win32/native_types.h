// What the backend's two halves exchange: the half that implements the
// framework's seams (which sees the framework's own HWND, DWORD, RECT...) and
// the half that calls the Windows API (which sees <windows.h>, whose names of
// the same spelling differ). Only standard types here, so that both include it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::win32 {

// A window of the system, opaque outside the API's half.
using NativeWindow = void*;

// Client pixels at 96 dots per inch; the API's half multiplies them by the
// window's scale. Right and bottom exclusive.
struct PixelRect {
    int left, top, right, bottom;
};

// A client surface's pixels: row-major from the top, 0xAARRGGBB.
struct PixelView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// A copy of such pixels, for a window that makes bitmaps of them again at
// another scale after the caller's have gone.
struct KeptImage {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;

    static KeptImage Of(const PixelView& view) {
        KeptImage kept;
        if (view.pixels != nullptr && view.width > 0 && view.height > 0) {
            kept.pixels.assign(view.pixels,
                               view.pixels + static_cast<std::size_t>(view.width) * view.height);
            kept.width = view.width;
            kept.height = view.height;
        }
        return kept;
    }
    PixelView View() const {
        return pixels.empty() ? PixelView{} : PixelView{pixels.data(), width, height};
    }
};

struct NativeMenuItem {
    std::wstring text;
    unsigned id = 0;
    unsigned flags = 0;  // the menu flags of the system (MF_POPUP, MF_SEPARATOR...)
    std::vector<NativeMenuItem> popup;
};

struct NativeFont {
    int pointSize = 8;
    int weight = 0;
    bool italic = false;
    std::wstring face;
};

struct NativeDialogLayout {
    std::wstring caption;
    std::uint32_t style = 0;  // the window styles of the system, as the template has them
    std::uint32_t exStyle = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    NativeFont font;
    std::vector<NativeMenuItem> menu;  // empty: no menu bar
};

// Trackbar: the common controls' slider; ComboBox: a drop-down list; a
// drawn area: a window of the backend's own class (native_drawn_area.h).
enum class NativeControlKind { Button, Edit, Static, Trackbar, ComboBox, DrawnArea };

struct NativeControlLayout {
    NativeControlKind kind = NativeControlKind::Static;
    int id = -1;
    std::wstring text;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    PixelRect rect{};
    PixelView picture;   // the bitmap of an SS_BITMAP picture
    int listHeight = 0;  // a drop-down list's open list, below `rect`
};

struct NativeSlider {
    int min = 0, max = 100, pos = 0, line = 1, page = 20, ticFrequency = 1;
};

// What a dialog window tells the framework's side, once it is connected
// (NativeDialog::Connect): never while either half is being made.
class DialogEvents {
public:
    virtual ~DialogEvents() = default;
    // A command from a control (code: its notification) or from the menu.
    virtual void OnCommand(int id, int code, bool fromMenu) = 0;
    // The close box, Alt+F4 or the system menu's Close.
    virtual void OnCloseRequest() = 0;
    // F1.
    virtual void OnHelpRequest() = 0;
    // The client area has a new size, in 96-dpi pixels.
    virtual void OnClientResized(int width, int height) = 0;
    // A slider's scroll notification (code: TB_*), and where it is now.
    virtual void OnScroll(int id, int code, int pos) = 0;
    // The mouse in the client area or in a drawn area, at a point in client
    // pixels: the message, the MK_ flags, whether it is over the client
    // area's own surface.
    virtual void OnMouse(unsigned message, int x, int y, unsigned keys, bool over) = 0;
    // The system took the mouse capture away.
    virtual void OnCaptureLost() = 0;
    // A drawn area took or lost the focus; a key went down or up on it.
    virtual void OnDrawnAreaFocus(int id, bool gained) = 0;
    virtual void OnDrawnAreaKey(int id, unsigned vk, bool down, bool repeat) = 0;
};

}  // namespace platform::win32
