#include "platform/qt/list_widget.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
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
