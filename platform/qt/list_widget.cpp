#include "platform/qt/list_widget.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "platform/qt/text_conversion.h"

namespace platform::qt {

ListWidget::ListWidget(platform::ControlPeer& peer, int listHeight, QWidget* parent)
    : QComboBox(parent), peer_(peer), listHeight_(listHeight) {
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    // The open list as tall as the template's, in whole items.
    setMaxVisibleItems(std::max(1, listHeight_ / std::max(fontMetrics().height(), 1)));
    connect(this, &QComboBox::currentIndexChanged, [this](int index) {
        PresentChoice(index);
        if (!showing_) {
            peer_.ItemChosen(index);
        }
    });
    ShowItems(peer.List(), 0);
}

void ListWidget::ShowItems(const ItemList& list, int first) {
    showing_ = true;
    while (count() > first) {
        removeItem(count() - 1);
    }
    for (int i = first; i < list.Count(); ++i) {
        addItem(FromUtf8(list.Item(i)));
    }
    // Qt chooses the first item of an empty list by itself.
    setCurrentIndex(list.Selection());
    showing_ = false;
}

void ListWidget::ShowSelection(int index) {
    showing_ = true;
    setCurrentIndex(index);
    showing_ = false;
}

// A screen reader follows a closed list's new choice only as a move of the
// focus to that item (as it does for other toolkits' lists, whose choice it
// finds through their selection, which Qt 6.4 does not offer): the item of
// the list that would open is what the keys moved to. A choice made in the
// open list is heard there, and the focus then comes back to the list itself.
void ListWidget::PresentChoice(int index) {
    if (!keying_ || !QAccessible::isActive() || view()->isVisible() || index < 0) {
        return;
    }
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(view());
    QAccessibleTableInterface* table = items != nullptr ? items->tableInterface() : nullptr;
    QAccessibleInterface* item = table != nullptr ? table->cellAt(index, 0) : nullptr;
    if (item != nullptr) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

QRect ListWidget::ChoiceCharacterRect(int offset) const {
    const QString choice = currentText();
    if (offset < 0 || offset >= choice.size()) {
        return {};
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QFontMetrics metrics = fontMetrics();
    const int left = field.left() + metrics.horizontalAdvance(choice.left(offset));
    return QRect(left, field.top(), metrics.horizontalAdvance(choice.mid(offset, 1)),
                 field.height());
}

void ListWidget::showPopup() {
    peer_.ListOpened(true);
    QComboBox::showPopup();
    // The list also closes by itself (a click elsewhere): its window's hiding
    // tells.
    QWidget* popup = view()->window();
    if (popup != watchedPopup_ && popup != window()) {
        popup->installEventFilter(this);
        watchedPopup_ = popup;
    }
}

void ListWidget::hidePopup() {
    QComboBox::hidePopup();
    peer_.ListOpened(false);
}

bool ListWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedPopup_ && event->type() == QEvent::Hide) {
        peer_.ListOpened(false);
    }
    return QComboBox::eventFilter(watched, event);
}

void ListWidget::keyPressEvent(QKeyEvent* event) {
    keying_ = true;
    MoveByKey(event);
    keying_ = false;
}

void ListWidget::MoveByKey(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        const int at = currentIndex();
        const int next = at < 0 ? 0 : at + (event->key() == Qt::Key_Left ? -1 : 1);
        if (next >= 0 && next < count()) {
            setCurrentIndex(next);
        }
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace platform::qt
