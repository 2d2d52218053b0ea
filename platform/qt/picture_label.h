// A static control that shows a picture (SS_BITMAP): on a high-density
// screen each of its pixels becomes a sharp square, as the client area's do,
// where QLabel would smooth it.
#pragma once

#include <QLabel>

namespace platform::qt {

class PictureLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform::qt
