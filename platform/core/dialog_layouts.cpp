#include "platform/core/dialog_layouts.h"

#include <algorithm>

#include "platform/core/control_labels.h"
#include "platform/core/dialog_units.h"
#include "platform/core/utf8.h"
#include "platform/framework/resources.h"
#include "platform/framework/win_styles.h"

namespace platform {
namespace {

std::vector<MenuItemLayout> MenuItems(std::span<const MenuItemTemplate> items,
                                      TextEncoding encoding) {
    std::vector<MenuItemLayout> result;
    result.reserve(items.size());
    for (const MenuItemTemplate& item : items) {
        result.push_back(MenuItemLayout{TemplateText(item.text, encoding), item.id, item.flags,
                                        MenuItems(item.popup, encoding)});
    }
    return result;
}

RECT PixelPlace(const ControlTemplate& c) {
    const int left = DialogUnitsToPixelsX(c.x);
    const int top = DialogUnitsToPixelsY(c.y);
    return RECT{left, top, left + DialogUnitsToPixelsX(c.cx), top + DialogUnitsToPixelsY(c.cy)};
}

ControlLayout MakeControlLayout(const ControlTemplate& control, TextEncoding encoding) {
    ControlLayout layout{control.kind,
                         control.id,
                         TemplateText(control.text, encoding),
                         control.style,
                         control.exStyle,
                         PixelPlace(control),
                         std::nullopt,
                         -1,
                         0};
    if (control.kind == ControlClass::ComboBox) {
        const int whole = layout.rect.bottom - layout.rect.top;
        layout.rect.bottom = layout.rect.top + DialogUnitsToPixelsY(kClosedListHeight);
        layout.listHeight = std::max(whole - (layout.rect.bottom - layout.rect.top), 0);
    }
    if (control.kind == ControlClass::Static && (control.style & SS_TYPEMASK) == SS_BITMAP) {
        if (const BinaryResource* bitmap = FindBitmapResource(control.imageId)) {
            layout.picture = DecodeBitmapFile(bitmap->bytes);
        }
        if (layout.picture) {
            // A picture takes its bitmap's size.
            layout.rect.right = layout.rect.left + layout.picture->width;
            layout.rect.bottom = layout.rect.top + layout.picture->height;
        }
    }
    return layout;
}

}  // namespace

std::string TemplateText(std::string_view text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? ToWellFormedUtf8(text) : Windows1252ToUtf8(text);
}

DialogLayout MakeDialogLayout(const DialogTemplate& dialog) {
    DialogLayout layout{TemplateText(dialog.caption, dialog.texts),
                        dialog.style,
                        dialog.exStyle,
                        SIZE{DialogUnitsToPixelsX(dialog.cx), DialogUnitsToPixelsY(dialog.cy)},
                        dialog.font.pointSize,
                        dialog.font.weight,
                        dialog.font.italic,
                        TemplateText(dialog.font.face, dialog.texts),
                        {},
                        {}};
    if (dialog.menuId != 0) {
        if (const MenuTemplate* menu = FindMenuTemplate(dialog.menuId)) {
            layout.menu = MenuItems(menu->items, menu->texts);
        }
    }
    layout.controls.reserve(dialog.controls.size());
    for (const ControlTemplate& control : dialog.controls) {
        layout.controls.push_back(MakeControlLayout(control, dialog.texts));
    }
    const std::vector<int> labels = FindControlLabels(dialog.controls);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        layout.controls[i].label = labels[i];
    }
    return layout;
}

}  // namespace platform
