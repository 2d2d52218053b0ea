#include "platform/qt/classic_look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>

#include "platform/core/dialog_units.h"
#include "platform/qt/text_conversion.h"

namespace platform::qt {

void InstallFontSubstitutes() {
    // Liberation Sans has the metrics of the common sans faces, so labels sized
    // for the classic dialog font fit their boxes.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Shell Dlg", {"Liberation Sans", "DejaVu Sans"});
}

QFont DialogFont(int pointSize, int weight, bool italic, std::string_view face) {
    QFont font(FromUtf8(face));
    font.setPixelSize(MulDiv(pointSize > 0 ? pointSize : 8, 96, 72));
    font.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont DefaultDialogFont() {
    return DialogFont(8, 0, false, "MS Sans Serif");
}

namespace {

// The "more" chevrons of a menu bar too narrow for its items, drawn here:
// the style's own come from image files, and reading the first one loads
// every image format plugin, a good part of start-up, for a button that a
// one-item menu bar never shows.
QIcon ExtensionIcon(bool horizontal) {
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    for (int offset : {0, 4}) {
        for (int i = 0; i < 3; ++i) {  // two ">" (or "v") of three steps each
            const int along = offset + i;
            if (horizontal) {
                painter.drawPoint(along, 1 + i);
                painter.drawPoint(along, 5 - i);
            } else {
                painter.drawPoint(1 + i, along);
                painter.drawPoint(5 - i, along);
            }
        }
    }
    return QIcon(pixmap);
}

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton) {
            return ExtensionIcon(icon == SP_ToolBarHorizontalExtensionButton);
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

void ApplyClassicLook() {
    QApplication::setStyle(new ClassicStyle);
    const QColor face(192, 192, 192);
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor shadow(128, 128, 128);
    QPalette palette;
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Base, white);
    palette.setColor(QPalette::AlternateBase, white);
    palette.setColor(QPalette::WindowText, black);
    palette.setColor(QPalette::ButtonText, black);
    palette.setColor(QPalette::Text, black);
    palette.setColor(QPalette::Light, white);
    palette.setColor(QPalette::Midlight, QColor(223, 223, 223));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, shadow);
    palette.setColor(QPalette::Shadow, black);
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role, shadow);
    }
    QApplication::setPalette(palette);
}

int MeasureTextWidth(std::string_view utf8) {
    return QFontMetrics(DefaultDialogFont()).horizontalAdvance(FromUtf8(utf8));
}

}  // namespace platform::qt
