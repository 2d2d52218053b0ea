// A dialog's slider on Qt: a horizontal QSlider that shows the control's
// state (platform::ControlPeer::Slider) and reports what the user does with
// the classic desktop's codes. The keys are the classic slider's (Up and
// Page Up go toward the minimum, as Left does); the mouse is Qt's, whose
// style pages toward a click in the groove and drags the handle.
#pragma once

#include <QSlider>

#include "platform/backend/control_peer.h"

namespace platform::qt {

class SliderWidget final : public QSlider {
public:
    SliderWidget(platform::ControlPeer& peer, DWORD style, QWidget* parent);

    // Shows the state as the program set it: nothing is reported.
    void Show(const SliderState& state);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The value moved by the user, through the last action.
    void Moved(int value);

    platform::ControlPeer& peer_;
    DWORD style_;
    bool showing_ = false;
    int action_ = SliderNoAction;
    bool pressed_ = false;  // the mouse button went down on the slider
    UINT heldKey_ = 0;
};

}  // namespace platform::qt
