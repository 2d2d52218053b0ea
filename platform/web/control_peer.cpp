#include "platform/web/control_peer.h"

#include <algorithm>

#include "platform/framework/win_controls.h"
#include "platform/framework/win_messages.h"
#include "platform/framework/win_styles.h"
#include "platform/web/canvas_presenter.h"

namespace platform::web {
namespace {

ControlKind KindOf(const ControlLayout& control) {
    switch (control.kind) {
        case ControlClass::Button:
            return (control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON
                       ? ControlKind::DefaultPushButton
                       : ControlKind::PushButton;
        case ControlClass::Edit:
            return ControlKind::Edit;
        case ControlClass::Trackbar:
            return ControlKind::Slider;
        case ControlClass::ComboBox:
            return ControlKind::List;
        case ControlClass::DrawnArea:
            return ControlKind::DrawnArea;
        case ControlClass::Static:
            break;
    }
    if ((control.style & SS_TYPEMASK) == SS_BITMAP) {
        return ControlKind::Picture;
    }
    return (control.style & SS_SUNKEN) ? ControlKind::Readout : ControlKind::Label;
}

// A picture's bitmap in the canvas's RGBA order.
std::vector<std::uint32_t> CanvasPixels(const PixelImage& image) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(image.pixels.size());
    for (std::uint32_t p : image.pixels) {
        pixels.push_back(ToCanvasPixel(p | 0xFF000000u));
    }
    return pixels;
}

}  // namespace

ControlPeer::ControlPeer(platform::DialogPeer& dialog, int window, int index,
                         const ControlLayout& layout)
    : platform::ControlPeer(dialog, layout),
      window_(window),
      index_(index),
      kind_(KindOf(layout)),
      text_(layout.text),
      size_{layout.rect.right - layout.rect.left, layout.rect.bottom - layout.rect.top},
      enabled_((layout.style & WS_DISABLED) == 0),
      visible_((layout.style & WS_VISIBLE) != 0) {
    page::AddControl(window_, index_, kind_, kind_ == ControlKind::Picture ? "" : text_,
                     layout.rect, (layout.style & WS_TABSTOP) != 0, visible_);
    if (kind_ == ControlKind::Picture && layout.picture) {
        const std::vector<std::uint32_t> rgba = CanvasPixels(*layout.picture);
        page::SetPicture(window_, index_, rgba.data(), layout.picture->width,
                         layout.picture->height);
    }
    if (!enabled_) {
        page::SetEnabled(window_, index_, false);
    }
    if (kind_ == ControlKind::Slider) {
        ShowSlider();
    }
}

void ControlPeer::ShowSlider() {
    const SliderState& state = Slider();
    const DWORD style = Style();
    // Without TBS_AUTOTICKS the first and last position are marked only.
    const int tickStep = (style & TBS_NOTICKS)     ? 0
                         : (style & TBS_AUTOTICKS) ? std::max(state.TicFrequency(), 1)
                                                   : std::max(state.Max() - state.Min(), 1);
    page::ShowSlider(window_, index_, state.Min(), state.Max(), state.Pos(), tickStep);
}

void ControlPeer::ShowListItems(int first) {
    std::vector<std::string> added;
    for (int i = first; i < List().Count(); ++i) {
        added.push_back(List().Item(i));
    }
    page::ShowListItems(window_, index_, first, added, List().Selection());
}

void ControlPeer::ShowListSelection() {
    page::ShowListSelection(window_, index_, List().Selection());
}

ControlPeer::~ControlPeer() = default;

std::string ControlPeer::Text() const {
    return kind_ == ControlKind::Edit ? page::Text(window_, index_) : text_;
}

void ControlPeer::SetText(std::string_view utf8) {
    if (kind_ != ControlKind::Edit) {
        if (text_ == utf8) {
            return;  // a readout set to the same text is not announced again
        }
        text_ = utf8;
    }
    page::SetText(window_, index_, utf8);
    // The page tells of the user's changes only.
    TextChanged();
}

void ControlPeer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    page::SetEnabled(window_, index_, enabled);
}

void ControlPeer::Show(int nCmdShow) {
    visible_ = nCmdShow != SW_HIDE;
    page::Show(window_, index_, visible_);
}

void ControlPeer::SetFocus() {
    page::Focus(window_, index_);
}

bool ControlPeer::HasFocus() const {
    return page::HasFocus(window_, index_);
}

ControlPeer::EditSelection ControlPeer::Selection() const {
    if (kind_ != ControlKind::Edit) {
        return {0, 0};
    }
    const auto [anchor, caret] = page::TextSelection(window_, index_);
    return {anchor, caret};
}

void ControlPeer::Select(const EditSelection& selection) {
    if (kind_ == ControlKind::Edit) {
        page::SelectText(window_, index_, selection.anchor, selection.caret);
    }
}

}  // namespace platform::web
