#include "platform/testing/offscreen_dialog.h"
#include "platform/testing/settle.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <stdexcept>
#include <string>

#include "platform/core/dialog_keyboard.h"
#include "platform/core/message_pump.h"
#include "platform/core/recording.h"
#include "platform/core/utf8.h"
#include "platform/framework/win_messages.h"
#include "platform/qt/dialog_peer.h"
#include "platform/qt/drawn_regions.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/testing/dialog_lookup.h"
#include "platform/qt/text_conversion.h"

namespace platform::testing {
namespace {

using qt::DialogOf;

void PasteInto(QWidget* widget, const QString& text) {
    auto* edit = dynamic_cast<qt::EditBox*>(widget);
    if (edit == nullptr) {
        throw std::logic_error("not an edit box");
    }
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    edit->insert(text);
    Settle();
}

// Finds the menu action for a command id in a menu and its sub-menus.
QAction* FindAction(const QList<QAction*>& actions, UINT id) {
    for (QAction* action : actions) {
        if (action->menu() != nullptr) {
            if (QAction* found = FindAction(action->menu()->actions(), id)) {
                return found;
            }
        } else if (!action->isSeparator() && action->property("commandId").toUInt() == id) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

void OffscreenDialog::Paste(int id, std::string_view text) {
    PasteInto(qt::ControlWidgetOf(hwnd_, id), qt::FromUtf8(Windows1252ToUtf8(text)));
}

void OffscreenDialog::PasteUtf8(int id, std::string_view utf8) {
    PasteInto(qt::ControlWidgetOf(hwnd_, id),
              QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

void OffscreenDialog::Press(int id) {
    auto* button = qobject_cast<QPushButton*>(qt::ControlWidgetOf(hwnd_, id));
    if (button == nullptr) {
        throw std::logic_error("not a push button");
    }
    if (DialogOf(hwnd_).Frame()->isEnabled() && button->isEnabled()) {
        button->setFocus(Qt::MouseFocusReason);
        button->click();
    }
    Settle();
}

void OffscreenDialog::ChooseMenu(UINT id) {
    QMenuBar* bar = DialogOf(hwnd_).MenuBar();
    QAction* action = bar == nullptr ? nullptr : FindAction(bar->actions(), id);
    if (action == nullptr) {
        throw std::logic_error("no menu item " + std::to_string(id));
    }
    // A window that takes no input has a disabled menu bar: nothing happens.
    if (bar->isEnabled() && action->isEnabled()) {
        action->trigger();
    }
    Settle();
}

RECT OffscreenDialog::DrawnBounds() const {
    QRect bounds;
    for (const qt::DrawnRegion& region : DialogOf(hwnd_).Regions().All()) {
        bounds |= region.rect;
    }
    return RECT{bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                bounds.top() + bounds.height()};
}

}  // namespace platform::testing
