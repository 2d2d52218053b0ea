#include "platform/qt/list_widget_accessible.h"

#include <QAbstractItemView>
#include <algorithm>

#include "platform/qt/list_widget.h"

namespace platform::qt {

ListWidgetAccessible::ListWidgetAccessible(ListWidget* list)
    : QAccessibleWidget(list, QAccessible::ComboBox) {}

ListWidget* ListWidgetAccessible::List() const {
    return static_cast<ListWidget*>(widget());
}

QString ListWidgetAccessible::Choice() const {
    return List()->currentText();
}

void* ListWidgetAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ListWidgetAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = List()->view()->isVisible();
    return state;
}

QString ListWidgetAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name || kind == QAccessible::Value) {
        const QString choice = Choice();
        if (!choice.isEmpty()) {
            return choice;
        }
    }
    return QAccessibleWidget::text(kind);
}

int ListWidgetAccessible::childCount() const {
    return 1;
}

QAccessibleInterface* ListWidgetAccessible::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
}

int ListWidgetAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child != nullptr && child->object() == List()->view() ? 0 : -1;
}

QStringList ListWidgetAccessible::actionNames() const {
    return {showMenuAction(), pressAction()};
}

void ListWidgetAccessible::doAction(const QString& actionName) {
    if (actionName != showMenuAction() && actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (List()->view()->isVisible()) {
        List()->hidePopup();
    } else {
        List()->showPopup();
    }
}

QStringList ListWidgetAccessible::keyBindingsForAction(const QString&) const {
    return {};
}

// Nothing of the choice's text is selected, and there is no caret to move.
void ListWidgetAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int ListWidgetAccessible::selectionCount() const {
    return 0;
}

void ListWidgetAccessible::addSelection(int, int) {}

void ListWidgetAccessible::removeSelection(int) {}

void ListWidgetAccessible::setSelection(int, int, int) {}

int ListWidgetAccessible::cursorPosition() const {
    return 0;
}

void ListWidgetAccessible::setCursorPosition(int) {}

QString ListWidgetAccessible::text(int startOffset, int endOffset) const {
    const QString choice = Choice();
    const int start = std::clamp(startOffset, 0, static_cast<int>(choice.size()));
    const int end = endOffset < 0 ? static_cast<int>(choice.size())
                                  : std::clamp(endOffset, start, static_cast<int>(choice.size()));
    return choice.mid(start, end - start);
}

int ListWidgetAccessible::characterCount() const {
    return static_cast<int>(Choice().size());
}

QRect ListWidgetAccessible::characterRect(int offset) const {
    const QRect rect = List()->ChoiceCharacterRect(offset);
    return rect.isEmpty() ? QRect() : QRect(List()->mapToGlobal(rect.topLeft()), rect.size());
}

int ListWidgetAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = List()->mapFromGlobal(point);
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (List()->ChoiceCharacterRect(offset).contains(local)) {
            return offset;
        }
    }
    return -1;
}

// The whole choice is always in view.
void ListWidgetAccessible::scrollToSubstring(int, int) {}

QString ListWidgetAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace platform::qt
