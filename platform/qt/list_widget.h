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

    // Where the closed list draws its choice's character at `offset`, in
    // the list's own pixels; empty past the end.
    QRect ChoiceCharacterRect(int offset) const;

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveByKey(QKeyEvent* event);
    void PresentChoice(int index);

    platform::ControlPeer& peer_;
    int listHeight_;
    bool showing_ = false;
    bool keying_ = false;  // a key pressed on the closed list is being handled
    QObject* watchedPopup_ = nullptr;
};

}  // namespace platform::qt
