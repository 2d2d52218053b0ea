// A dialog's drop-down list on Qt: a QComboBox that is not editable, which
// shows the control's items and choice (platform::ControlPeer::List) and
// reports the user's: a choice, and the list opening and closing. Left and
// Right choose the item before and after, as Up and Down do.
#pragma once

#include <QComboBox>

#include "platform/backend/control_peer.h"

namespace platform::qt {

class ListWidget final : public QComboBox {
public:
    // `listHeight`: of the open list, in pixels.
    ListWidget(platform::ControlPeer& peer, int listHeight, QWidget* parent);

    // Show the items from `first` on, and the choice, as the program set
    // them: nothing is reported.
    void ShowItems(const ItemList& list, int first);
    void ShowSelection(int index);

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::ControlPeer& peer_;
    int listHeight_;
    bool showing_ = false;
    QObject* watchedPopup_ = nullptr;
};

}  // namespace platform::qt
