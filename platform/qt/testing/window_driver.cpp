#include "platform/testing/window_driver.h"

#include <gtest/gtest.h>

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>

#include "platform/core/device_context.h"
#include "platform/core/message_pump.h"
#include "platform/core/utf8.h"
#include "platform/framework/win_styles.h"
#include "platform/qt/client_area.h"
#include "platform/qt/dialog_peer.h"
#include "platform/qt/menu_marks.h"
#include "platform/qt/testing/dialog_lookup.h"
#include "platform/qt/text_conversion.h"
#include "platform/testing/offscreen_dialog.h"
#include "platform/testing/settle.h"

namespace platform::testing {
namespace {

using qt::DialogOf;

}  // namespace

void WindowDriver::Click(int id) {
    QWidget* widget = qt::ControlWidgetOf(hwnd_, id);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    Settle();
}

void WindowDriver::Type(int id, std::string_view text) {
    QWidget* widget = qt::ControlWidgetOf(hwnd_, id);
    widget->setFocus(Qt::OtherFocusReason);
    // Each character as a key that carries it as its text, as a keyboard
    // layout would deliver it.
    for (QChar c : qt::FromUtf8(Windows1252ToUtf8(text))) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    Settle();
}

void WindowDriver::Press(std::string_view chord) {
    // Qt's own names for the page keys.
    QString named = QString::fromLatin1(chord.data(), static_cast<qsizetype>(chord.size()));
    named.replace(QLatin1String("PageUp"), QLatin1String("PgUp"));
    named.replace(QLatin1String("PageDown"), QLatin1String("PgDown"));
    const QKeySequence sequence(named);
    if (sequence.isEmpty()) {
        throw std::logic_error("unknown key chord");
    }
    const QKeyCombination combination = sequence[0];
    QWidget* frame = DialogOf(hwnd_).Frame();
    // An open pop-up has the keyboard: its focused widget (a list's items)
    // or itself (a menu).
    QWidget* target = QApplication::activePopupWidget();
    if (target != nullptr && target->focusWidget() != nullptr) {
        target = target->focusWidget();
    }
    if (target == nullptr && frame->isEnabled()) {
        target = QWidget::keyboardGrabber();
    }
    if (target == nullptr) {
        target = frame->focusWidget() != nullptr ? frame->focusWidget() : frame;
    }
    QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    Settle();
}

void WindowDriver::ContextMenu(int id) {
    QWidget* widget = qt::ControlWidgetOf(hwnd_, id);
    widget->setFocus(Qt::OtherFocusReason);
    // A menu that no step closes (when steps do not run in its loop) is
    // closed after a while, so that the test fails instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        ADD_FAILURE() << "The context menu was still open after 20 s.";
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    });
    guard.start(std::chrono::seconds(20));
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    Settle();
}

void WindowDriver::CloseBox() {
    DialogOf(hwnd_).Frame()->close();
    Settle();
}

void WindowDriver::Minimize() {
    DialogOf(hwnd_).Frame()->showMinimized();
    Settle();
}

void WindowDriver::Restore() {
    DialogOf(hwnd_).Frame()->showNormal();
    Settle();
}

void WindowDriver::ResizeClient(int width, int height) {
    qt::DialogPeer& dialog = DialogOf(hwnd_);
    dialog.Frame()->resize(dialog.FrameSizeFor(QSize(width, height)));
    Settle();
}

bool WindowDriver::IsMenuOpen() const {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
}

UINT WindowDriver::MenuMarkShown(UINT id) const {
    QMenuBar* bar = DialogOf(hwnd_).MenuBar();
    const QAction* action = bar == nullptr ? nullptr : qt::FindCommand(*bar, id);
    if (action == nullptr || !action->isCheckable() || !action->isChecked()) {
        return 0;
    }
    const QActionGroup* group = action->actionGroup();
    return group != nullptr && group->isExclusive() ? MF_CHECKED | MFT_RADIOCHECK : MF_CHECKED;
}

RECT WindowDriver::WindowRect() const {
    const QRect r = DialogOf(hwnd_).Frame()->frameGeometry();
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

namespace {

RECT RectOf(const QWidget* widget) {
    const QRect r = widget->geometry();
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

RECT WindowDriver::ControlRect(int id) const {
    return RectOf(qt::ControlWidgetOf(hwnd_, id));
}

RECT WindowDriver::ControlRectAt(std::size_t index) const {
    return RectOf(DialogOf(hwnd_).ControlAt(index).Widget());
}

bool WindowDriver::HasScreen() const {
    return true;
}

std::vector<COLORREF> WindowDriver::ClientOnScreen() const {
    const QWidget* client = DialogOf(hwnd_).Client();
    const QWidget* frame = client->window();
    const QImage screen = frame->screen()->grabWindow(frame->winId()).toImage();
    const QPoint origin = client->mapTo(frame, QPoint(0, 0));
    const qreal scale = frame->devicePixelRatio();  // the screen's pixels per client pixel
    const SIZE size = ClientSize();
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const QPoint at((origin.x() + x) * scale, (origin.y() + y) * scale);
            pixels.push_back(screen.valid(at) ? ToColorRef(screen.pixel(at))
                                              : platform::CLR_INVALID);
        }
    }
    return pixels;
}

std::vector<std::string> WindowDriver::TextsThatDoNotFit() const {
    std::vector<std::string> clipped;
    const qt::DialogPeer& dialog = DialogOf(hwnd_);
    for (std::size_t i = 0; i < dialog.Controls().size(); ++i) {
        const qt::ControlPeer* control = &dialog.ControlAt(i);
        const auto* label = qobject_cast<const QLabel*>(control->Widget());
        if (label == nullptr || label->text().isEmpty()) {
            continue;
        }
        const QRect box = label->contentsRect();
        const QRect needed =
            QFontMetrics(label->font())
                .boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
        if (!box.contains(needed)) {
            clipped.push_back(Utf8ToWindows1252(control->Text()));
        }
    }
    return clipped;
}

PixelImage WindowDriver::WindowIcon(int size) const {
    const QWindow* window = DialogOf(hwnd_).Frame()->windowHandle();
    if (window == nullptr) {
        throw std::logic_error("the window is not shown");
    }
    PixelImage image;
    if (window->icon().isNull()) {
        return image;
    }
    const QImage drawn =
        window->icon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    image.width = drawn.width();
    image.height = drawn.height();
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(drawn.constScanLine(y));
        image.pixels.insert(image.pixels.end(), row, row + drawn.width());
    }
    return image;
}

}  // namespace platform::testing
