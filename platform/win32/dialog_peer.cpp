#include "platform/win32/dialog_peer.h"

#include <optional>
#include <utility>

#include "platform/control_labels.h"
#include "platform/control_peers.h"
#include "platform/dialog_units.h"
#include "platform/icon.h"
#include "platform/image_decoding.h"
#include "platform/message_pump.h"
#include "platform/resources.h"
#include "platform/win32/native_accessibility.h"
#include "platform/win32/native_announcer.h"
#include "platform/win32/native_dialog.h"
#include "platform/win32/native_window.h"
#include "platform/win32/text_conversion.h"
#include "platform/win_styles.h"

namespace platform::win32 {
namespace {

std::vector<NativeMenuItem> MenuItems(std::span<const MenuItemTemplate> items) {
    std::vector<NativeMenuItem> result;
    for (const MenuItemTemplate& item : items) {
        result.push_back(
            NativeMenuItem{ToWide(item.text), item.id, item.flags, MenuItems(item.popup)});
    }
    return result;
}

PixelRect PixelPlace(const ControlTemplate& c) {
    const int left = DialogUnitsToPixelsX(c.x);
    const int top = DialogUnitsToPixelsY(c.y);
    return PixelRect{left, top, left + DialogUnitsToPixelsX(c.cx),
                     top + DialogUnitsToPixelsY(c.cy)};
}

NativeControlKind KindOf(ControlClass kind) {
    switch (kind) {
        case ControlClass::Button:
            return NativeControlKind::Button;
        case ControlClass::Edit:
            return NativeControlKind::Edit;
        case ControlClass::Static:
            break;
    }
    return NativeControlKind::Static;
}

// The order in which the controls are made: the template's, but each label
// that names a control comes right before it, so that a screen reader takes
// the label before a control (as Windows programs have it) as its name. Labels
// are no tab stops: the tab order stays the template's.
std::vector<std::size_t> CreationOrder(std::span<const ControlTemplate> controls) {
    const std::vector<int> labels = FindControlLabels(controls);
    std::vector<bool> namesOne(controls.size(), false);
    std::vector<int> labelOf(controls.size(), -1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] >= 0 && !namesOne[static_cast<std::size_t>(labels[i])]) {
            namesOne[static_cast<std::size_t>(labels[i])] = true;
            labelOf[i] = labels[i];
        }
    }
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (namesOne[i]) {
            continue;  // made before what it names
        }
        if (labelOf[i] >= 0) {
            order.push_back(static_cast<std::size_t>(labelOf[i]));
        }
        order.push_back(i);
    }
    return order;
}

}  // namespace

DialogPeer::DialogPeer(const DialogTemplate& dialog, DialogPeer* owner)
    : owner_(owner), style_(dialog.style), surface_(COLOR_DIALOG_FACE) {
    NativeDialogLayout layout;
    layout.caption = ToWide(dialog.caption);
    layout.style = dialog.style;
    layout.exStyle = dialog.exStyle;
    layout.clientWidth = DialogUnitsToPixelsX(dialog.cx);
    layout.clientHeight = DialogUnitsToPixelsY(dialog.cy);
    layout.font = NativeFont{dialog.font.pointSize, dialog.font.weight, dialog.font.italic,
                             ToWide(dialog.font.face)};
    if (dialog.menuId != 0) {
        if (const MenuTemplate* menu = FindMenuTemplate(dialog.menuId)) {
            layout.menu = MenuItems(menu->items);
        }
    }
    surface_.Resize(layout.clientWidth, layout.clientHeight);
    surface_.SetPresenter([this](const std::vector<RECT>& areas) {
        std::vector<PixelRect> rects;
        rects.reserve(areas.size());
        for (const RECT& r : areas) {
            rects.push_back(PixelRect{r.left, r.top, r.right, r.bottom});
        }
        native_->Present(rects);
    });
    for (const ControlTemplate& control : dialog.controls) {
        controls_.push_back(std::make_unique<ControlPeer>(*this, control));
    }
    native_ = std::make_unique<NativeDialog>(
        layout, owner == nullptr ? nullptr : owner->native_.get(), *this);
    if (!Made()) {
        return;
    }
    for (std::size_t i : CreationOrder(dialog.controls)) {
        const ControlTemplate& control = dialog.controls[i];
        NativeControlLayout native{
            KindOf(control.kind), control.id, ToWide(control.text), control.style, control.exStyle,
            PixelPlace(control),  {}};
        std::optional<PixelImage> picture;
        if ((control.style & SS_TYPEMASK) == SS_BITMAP && control.kind == ControlClass::Static) {
            native.text.clear();
            if (const BinaryResource* bitmap = FindBitmapResource(control.imageId)) {
                picture = DecodeBitmapFile(bitmap->bytes);
            }
            if (picture) {
                native.picture = PixelView{picture->pixels.data(), picture->width, picture->height};
            }
        }
        controls_[i]->SetNative(native_->AddControl(native));
    }
}

DialogPeer::~DialogPeer() {
    native_.reset();
    controls_.clear();
}

bool DialogPeer::Made() const {
    return native_ != nullptr && native_->Window() != nullptr;
}

int DialogPeer::Scale() const {
    return native_->Scale();
}

WindowPeer* DialogPeer::FindControl(int id) {
    return FindControlById(controls_, id);
}

std::vector<WindowPeer*> DialogPeer::Controls() {
    return ControlPeers(controls_);
}

std::string DialogPeer::Text() const {
    return FromWide(NativeText(native_->Window()));
}

void DialogPeer::SetText(std::string_view text) {
    SetNativeText(native_->Window(), ToWide(text));
}

bool DialogPeer::IsEnabled() const {
    return NativeIsEnabled(native_->Window());
}

void DialogPeer::SetEnabled(bool enabled) {
    NativeEnable(native_->Window(), enabled);
}

bool DialogPeer::IsVisible() const {
    return NativeIsVisible(native_->Window());
}

void DialogPeer::Show(int nCmdShow) {
    NativeShow(native_->Window(), nCmdShow);
}

bool DialogPeer::IsIconic() const {
    return NativeIsIconic(native_->Window());
}

SIZE DialogPeer::ClientSize() const {
    return SIZE{surface_.Pixels().Width(), surface_.Pixels().Height()};
}

void DialogPeer::SetFocus() {
    NativeSetFocus(native_->Window());
}

bool DialogPeer::HasFocus() const {
    return NativeHasFocus(native_->Window());
}

void DialogPeer::Center() {
    native_->Center();
}

HICON DialogPeer::SetIcon(HICON icon, bool big) {
    HICON previous = big ? std::exchange(bigIcon_, icon) : std::exchange(smallIcon_, icon);
    PixelView image;
    if (icon != nullptr) {
        const PixelImage& pixels = icon->Image();
        image = PixelView{pixels.pixels.data(), pixels.width, pixels.height};
    }
    native_->SetIcon(image, big);
    return previous;
}

void DialogPeer::SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                                std::string_view description) {
    native_->Accessibility().SetDrawnRegion(
        NativeDrawnRegion{id, PixelRect{rect.left, rect.top, rect.right, rect.bottom}, ToWide(name),
                          ToWide(description)});
}

void DialogPeer::SetAlert() {
    native_->Accessibility().SetAlert();
}

void DialogPeer::Announce(std::string_view text) {
    NativeAnnouncer::Shared().Announce(native_->Window(), ToWide(text));
}

void DialogPeer::OnCommand(int id, int code, bool fromMenu) {
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code));
    if (fromMenu) {
        // After the menu's loop has ended, as the pump's next message.
        MessagePump::Instance().Post({this, WM_COMMAND, wParam, 0});
    } else {
        SendMessageTo(this, WM_COMMAND, wParam, 0);
    }
}

void DialogPeer::OnCloseRequest() {
    SendMessageTo(this, WM_CLOSE, 0, 0);
}

void DialogPeer::OnHelpRequest() {
    SendMessageTo(this, WM_HELP, 0, 0);
}

void DialogPeer::OnClientResized(int width, int height) {
    surface_.Resize(width, height);
}

PixelView DialogPeer::Pixels() const {
    const platform::Surface& pixels = surface_.Pixels();
    return PixelView{pixels.Data(), pixels.Width(), pixels.Height()};
}

}  // namespace platform::win32
