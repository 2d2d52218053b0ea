#include "platform/qt/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/core/message_pump.h"
#include "platform/framework/win_styles.h"
#include "platform/qt/menu_marks.h"
#include "platform/qt/text_conversion.h"

namespace platform::qt {
namespace {

void AddItems(QMenu* menu, const std::vector<MenuItemLayout>& items, HWND target);

void AddItem(QWidget* container, const MenuItemLayout& item, HWND target) {
    auto* asMenu = qobject_cast<QMenu*>(container);
    auto* asBar = qobject_cast<QMenuBar*>(container);
    if (item.flags & MF_SEPARATOR) {
        if (asMenu != nullptr) {
            asMenu->addSeparator();
        }
        return;
    }
    if (item.flags & MF_POPUP) {
        QMenu* popup = asBar != nullptr ? asBar->addMenu(FromUtf8(item.text))
                                        : asMenu->addMenu(FromUtf8(item.text));
        AddItems(popup, item.popup, target);
        return;
    }
    QAction* action = asBar != nullptr ? asBar->addAction(FromUtf8(item.text))
                                       : asMenu->addAction(FromUtf8(item.text));
    action->setEnabled((item.flags & MF_GRAYED) == 0);
    if (item.flags & MF_CHECKED) {
        MarkAction(*action, true);
    }
    const UINT id = item.id;
    action->setProperty("commandId", id);
    QObject::connect(action, &QAction::triggered, [action, target, id] {
        KeepMarks(*action);
        MessagePump::Instance().Post({target, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0});
    });
}

void AddItems(QMenu* menu, const std::vector<MenuItemLayout>& items, HWND target) {
    for (const MenuItemLayout& item : items) {
        AddItem(menu, item, target);
    }
}

}  // namespace

QMenuBar* BuildMenuBar(const std::vector<MenuItemLayout>& items, QWidget* window, HWND target) {
    auto* bar = new QMenuBar(window);
    bar->setNativeMenuBar(false);  // the menu belongs in the window, above the client area
    for (const MenuItemLayout& item : items) {
        AddItem(bar, item, target);
    }
    return bar;
}

}  // namespace platform::qt
