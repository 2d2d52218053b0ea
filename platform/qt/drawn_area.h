// A drawn area on Qt: a widget over the client area that draws nothing, so
// that the kept surface below shows through it, and that takes the focus,
// the keys a drawn area takes and the mouse for its dialog. Assistive
// technology sees it as a picture (DrawnAreaAccessible).
#pragma once

#include <QWidget>

#include "platform/backend/control_peer.h"

namespace platform::qt {

class DrawnArea final : public QWidget {
public:
    DrawnArea(platform::ControlPeer& peer, bool tabStop, QWidget* clientArea);

    int ControlId() const { return peer_.ControlId(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    platform::ControlPeer& peer_;
};

}  // namespace platform::qt
