#include "platform/web/control_peer.h"

#include <optional>

#include "platform/core/dialog_units.h"
#include "platform/core/image_decoding.h"
#include "platform/core/message_pump.h"
#include "platform/framework/resources.h"
#include "platform/framework/win_styles.h"
#include "platform/web/canvas_presenter.h"

namespace platform::web {
namespace {

ControlKind KindOf(const ControlTemplate& control) {
    switch (control.kind) {
        case ControlClass::Button:
            return (control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON
                       ? ControlKind::DefaultPushButton
                       : ControlKind::PushButton;
        case ControlClass::Edit:
            return ControlKind::Edit;
        case ControlClass::Static:
            break;
    }
    if ((control.style & SS_TYPEMASK) == SS_BITMAP) {
        return ControlKind::Picture;
    }
    return (control.style & SS_SUNKEN) ? ControlKind::Readout : ControlKind::Label;
}

RECT PixelRect(const ControlTemplate& control) {
    const int left = DialogUnitsToPixelsX(control.x);
    const int top = DialogUnitsToPixelsY(control.y);
    return RECT{left, top, left + DialogUnitsToPixelsX(control.cx),
                top + DialogUnitsToPixelsY(control.cy)};
}

// A picture's bitmap in the canvas's RGBA order; none when it is missing or
// cannot be read.
std::optional<PixelImage> PictureOf(const ControlTemplate& control) {
    const BinaryResource* resource = FindBitmapResource(control.imageId);
    if (resource == nullptr) {
        return std::nullopt;
    }
    std::optional<PixelImage> image = DecodeBitmapFile(resource->bytes);
    if (image) {
        for (std::uint32_t& p : image->pixels) {
            p = ToCanvasPixel(p | 0xFF000000u);
        }
    }
    return image;
}

}  // namespace

ControlPeer::ControlPeer(WindowPeer& dialog, int window, int index, const ControlTemplate& control)
    : dialog_(dialog),
      window_(window),
      index_(index),
      id_(control.id),
      style_(control.style),
      kind_(KindOf(control)),
      text_(control.text),
      enabled_((control.style & WS_DISABLED) == 0),
      visible_((control.style & WS_VISIBLE) != 0) {
    RECT rect = PixelRect(control);
    std::optional<PixelImage> picture;
    if (kind_ == ControlKind::Picture) {
        // A picture takes its bitmap's size.
        picture = PictureOf(control);
        if (picture) {
            rect.right = rect.left + picture->width;
            rect.bottom = rect.top + picture->height;
        }
    }
    size_ = SIZE{rect.right - rect.left, rect.bottom - rect.top};
    page::AddControl(window_, index_, kind_, kind_ == ControlKind::Picture ? "" : text_, rect,
                     (style_ & WS_TABSTOP) != 0, visible_);
    if (picture) {
        page::SetPicture(window_, index_, picture->pixels.data(), picture->width, picture->height);
    }
    if (!enabled_) {
        page::SetEnabled(window_, index_, false);
    }
    wrapper_ = std::make_unique<ControlWrapper>(this);
}

ControlPeer::~ControlPeer() = default;

// A control's announcement is its dialog's.
void ControlPeer::Announce(std::string_view text) {
    dialog_.Announce(text);
}

void ControlPeer::Click() {
    if (IsPushButton() && enabled_) {
        SendMessageTo(&dialog_, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id_), BN_CLICKED),
                      reinterpret_cast<LPARAM>(static_cast<WindowPeer*>(this)));
    }
}

std::string ControlPeer::Text() const {
    return kind_ == ControlKind::Edit ? page::Text(window_, index_) : text_;
}

void ControlPeer::SetText(std::string_view text) {
    if (kind_ != ControlKind::Edit) {
        if (text_ == text) {
            return;  // a readout set to the same text is not announced again
        }
        text_ = text;
    }
    page::SetText(window_, index_, text);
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

}  // namespace platform::web
