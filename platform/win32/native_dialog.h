// A dialog's window on the Windows API: a window of the system's dialog
// class (so that the dialog manager gives it the platform's keyboard, default
// button and focus handling), its controls made one by one at the template's
// pixel places, its menu bar, and the kept client surface shown with DIBs.
#pragma once

#include <memory>
#include <vector>

#include "platform/win32/native_types.h"

namespace platform::win32 {

class NativeAccessibility;

class NativeDialog {
public:
    // `owner` may be null. The window starts hidden, and tells nothing until
    // it is connected.
    NativeDialog(const NativeDialogLayout& layout, const NativeDialog* owner);
    ~NativeDialog();
    NativeDialog(const NativeDialog&) = delete;
    NativeDialog& operator=(const NativeDialog&) = delete;

    NativeWindow Window() const { return window_; }
    // Device pixels per client pixel: the screen's scale, a whole number.
    int Scale() const { return scale_; }

    // A control after those made before it, in tab and drawing order.
    NativeWindow AddControl(const NativeControlLayout& layout);

    // From now on the window tells `events` what happens to it, and shows
    // `pixels` wherever it is uncovered; both outlive the window.
    void Connect(DialogEvents& events, const PixelView& pixels);
    // Shows `pixels`, the kept client area (which they may have moved), inside
    // each area on the screen.
    void Present(const PixelView& pixels, const std::vector<PixelRect>& areas);
    // The big or the small icon of the caption and the task bar, made from
    // `image`; an empty image removes it.
    void SetIcon(const PixelView& image, bool big);
    void Center();
    // The menu bar's marks (native_menu.h).
    void CheckMenuCommand(unsigned id, bool checked);
    void CheckMenuRadioCommands(unsigned first, unsigned last, unsigned checked);
    // Client pixels (at 96 dpi) of the window now.
    int ClientWidth() const;
    int ClientHeight() const;
    // What assistive technology gets of the client area beyond the controls.
    NativeAccessibility& Accessibility() { return *accessibility_; }

    // For the window procedure.
    long long Handle(unsigned message, unsigned long long wParam, long long lParam, bool& handled);
    // For the drawn areas' window procedure (native_drawn_area.cpp): shows
    // the surface where the area stands; hands its focus, keys and mouse to
    // the framework (true when it did).
    void PaintDrawnArea(NativeWindow area);
    bool DrawnAreaInput(NativeWindow area, unsigned message, unsigned long long wParam,
                        long long lParam);

private:
    struct Control {
        NativeWindow window;
        NativeControlLayout layout;
        void* bitmap;       // of a picture, owned
        KeptImage picture;  // what the bitmap shows, at scale 1
    };
    // Hands the dialog and every control the font for the scale now, and
    // only then deletes the one they had, which they draw with until then.
    void UseFontForScale();
    void* NewFont() const;
    // Everything at the scale now: the font, the pictures, the icons, the
    // controls' places.
    void LayOut();
    void SizeClient();
    void PlaceControl(Control& control);
    // Gives a picture control `bitmap` (which may be null), then deletes the
    // one it showed.
    void SetPicture(Control& control, void* bitmap);
    // The caption's icon of a slot (0 small, 1 big) made at the scale now.
    void ShowIcon(int slot);
    void Blit(void* dc, const PixelView& view, PixelRect area) const;
    // What the window does with the mouse, the capture and the sliders
    // (native_dialog_input.cpp).
    long long HandleInput(unsigned message, unsigned long long wParam, long long lParam,
                          bool& handled);
    void PresentDrawnAreas(const std::vector<PixelRect>& areas);
    // A drawn area's part of the surface, in client pixels, onto its window.
    void BlitDrawnArea(const Control& area, PixelRect part) const;
    const Control* FindControl(NativeWindow window) const;
    // A point of a message's lParam, in device pixels of `from`, in client
    // pixels of the dialog.
    void ClientPoint(NativeWindow from, long long lParam, int& x, int& y) const;

    DialogEvents* events_ = nullptr;
    PixelView pixels_;  // what the window shows
    NativeDialogLayout layout_;
    const NativeDialog* owner_;
    NativeWindow window_ = nullptr;
    void* menu_ = nullptr;
    void* font_ = nullptr;
    void* faceBrush_ = nullptr;
    void* icons_[2] = {nullptr, nullptr};  // small, big
    KeptImage iconImages_[2];
    int scale_ = 1;
    std::vector<Control> controls_;
    std::unique_ptr<NativeAccessibility> accessibility_;
};

}  // namespace platform::win32
