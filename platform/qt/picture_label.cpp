#include "platform/qt/picture_label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace platform::qt {

void PictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    QPixmap picture = pixmap();
    if (picture.isNull()) {
        return;
    }
    // Disabled as QLabel draws it.
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        picture = style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
    }
    // Whole pixels, at the top left, as the control's alignment says.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(contentsRect());
    painter.drawPixmap(contentsRect().topLeft(), picture);
}

}  // namespace platform::qt
