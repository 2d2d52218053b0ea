#include "platform/qt/dialog_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/backend/control_peers.h"
#include "platform/core/control_labels.h"
#include "platform/core/dialog_units.h"
#include "platform/core/icon.h"
#include "platform/core/message_pump.h"
#include "platform/framework/resources.h"
#include "platform/framework/win_styles.h"
#include "platform/qt/classic_look.h"
#include "platform/qt/client_area.h"
#include "platform/qt/dialog_frame.h"
#include "platform/qt/menu_builder.h"
#include "platform/qt/plain_icon_engine.h"
#include "platform/qt/text_conversion.h"

namespace platform::qt {
namespace {

Qt::WindowFlags FlagsFor(DWORD style, bool owned) {
    Qt::WindowFlags flags = owned ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    }
    if (style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // For a top-level window these bits mean the minimise and maximise
        // buttons.
        if (style & WS_MINIMIZEBOX) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if (style & WS_MAXIMIZEBOX) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    return flags;
}

QPixmap IconPixmap(HICON icon) {
    const PixelImage& image = icon->Image();
    const QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                      image.height, image.width * 4, QImage::Format_ARGB32);
    return QPixmap::fromImage(view.copy());
}

}  // namespace

DialogWindow::DialogWindow(const DialogTemplate& dialog, DialogWindow* owner)
    : owner_(owner),
      style_(dialog.style),
      caption_(dialog.caption),
      surface_(COLOR_DIALOG_FACE),
      frame_(std::make_unique<DialogFrame>(*this, FlagsFor(dialog.style, owner != nullptr))) {
    frame_->setWindowTitle(FromAnsi(caption_));
    frame_->setFont(DialogFont(dialog.font));
    if (dialog.menuId != 0) {
        if (const MenuTemplate* menu = FindMenuTemplate(dialog.menuId)) {
            menuBar_ = BuildMenuBar(*menu, frame_.get(), this);
        }
    }
    client_ = new ClientArea(surface_, frame_.get());
    const QSize client(DialogUnitsToPixelsX(dialog.cx), DialogUnitsToPixelsY(dialog.cy));
    surface_.Resize(client.width(), client.height());
    for (const ControlTemplate& control : dialog.controls) {
        controls_.push_back(std::make_unique<ControlWindow>(*this, control, client_));
    }
    const std::vector<int> labels = FindControlLabels(dialog.controls);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] >= 0) {
            controls_[static_cast<std::size_t>(labels[i])]->Names(*controls_[i]);
        }
    }
    regions_.SetArea(client_);
    announcement_.SetArea(client_);
    client_->OnResized([this](int width, int height) { surface_.Resize(width, height); });
    frame_->resize(FrameSizeFor(client));
    if (!(style_ & WS_THICKFRAME)) {
        frame_->setFixedSize(FrameSizeFor(client));
    }
    LayOut();
    if (owner_ != nullptr) {
        // Keeps the dialog above its owner on the desktop.
        frame_->winId();
        owner_->Frame()->winId();
        frame_->windowHandle()->setTransientParent(owner_->Frame()->windowHandle());
    }
}

DialogWindow::~DialogWindow() {
    controls_.clear();
    frame_.reset();
}

DialogWindow* DialogWindow::FromWidget(const QWidget* widget) {
    const auto* frame = dynamic_cast<const DialogFrame*>(widget);
    return frame == nullptr ? nullptr : &frame->Dialog();
}

QWidget* DialogWindow::Frame() const {
    return frame_.get();
}
QWidget* DialogWindow::Client() const {
    return client_;
}

QSize DialogWindow::FrameSizeFor(QSize client) const {
    const int menuHeight = menuBar_ == nullptr ? 0 : menuBar_->sizeHint().height();
    return QSize(client.width(), client.height() + menuHeight);
}

void DialogWindow::LayOut() {
    if (client_ == nullptr) {
        return;
    }
    const int menuHeight = menuBar_ == nullptr ? 0 : menuBar_->sizeHint().height();
    if (menuBar_ != nullptr) {
        menuBar_->setGeometry(0, 0, frame_->width(), menuHeight);
    }
    client_->setGeometry(0, menuHeight, frame_->width(),
                         std::max(frame_->height() - menuHeight, 0));
}

ControlWindow* DialogWindow::FocusedControl() const {
    for (const auto& control : controls_) {
        if (control->HasFocus()) {
            return control.get();
        }
    }
    return nullptr;
}

void DialogWindow::MoveFocus(bool forward) {
    std::vector<ControlWindow*> stops;
    for (const auto& control : controls_) {
        if ((control->Style() & WS_TABSTOP) && control->Widget()->isVisible() &&
            control->Widget()->isEnabled()) {
            stops.push_back(control.get());
        }
    }
    if (stops.empty()) {
        return;
    }
    const auto current = std::find(stops.begin(), stops.end(), FocusedControl());
    std::size_t next = 0;
    if (current != stops.end()) {
        const std::size_t at = static_cast<std::size_t>(current - stops.begin());
        next = forward ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
    } else if (!forward) {
        next = stops.size() - 1;
    }
    stops[next]->Widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void DialogWindow::PressEnter() {
    if (ControlWindow* focused = FocusedControl(); focused != nullptr && focused->IsPushButton()) {
        focused->Click();
        return;
    }
    for (const auto& control : controls_) {
        if (control->IsDefaultPushButton() && control->IsEnabled()) {
            control->Click();
            return;
        }
    }
    SendCommand(IDOK);
}

void DialogWindow::SendCommand(int id) {
    SendMessageTo(this, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
}

WindowPeer* DialogWindow::FindControl(int id) {
    return FindControlById(controls_, id);
}

std::vector<WindowPeer*> DialogWindow::Controls() {
    return ControlPeers(controls_);
}

std::string DialogWindow::Text() const {
    return caption_;
}

void DialogWindow::SetText(std::string_view text) {
    caption_ = text;
    frame_->setWindowTitle(FromAnsi(caption_));
}

bool DialogWindow::IsEnabled() const {
    return frame_->isEnabled();
}
void DialogWindow::SetEnabled(bool enabled) {
    frame_->setEnabled(enabled);
}
bool DialogWindow::IsVisible() const {
    return frame_->isVisible();
}
bool DialogWindow::IsIconic() const {
    return frame_->isMinimized();
}

void DialogWindow::Show(int nCmdShow) {
    switch (nCmdShow) {
        case SW_HIDE:
            frame_->hide();
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            frame_->showMinimized();
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
            frame_->showNormal();
            frame_->activateWindow();
            break;
        default:
            frame_->show();
            frame_->activateWindow();
            break;
    }
}

SIZE DialogWindow::ClientSize() const {
    return SIZE{surface_.Pixels().Width(), surface_.Pixels().Height()};
}

void DialogWindow::SetFocus() {
    frame_->activateWindow();
}

bool DialogWindow::HasFocus() const {
    return frame_->isActiveWindow() && frame_->focusWidget() == nullptr;
}

void DialogWindow::Center() {
    QScreen* screen =
        owner_ != nullptr ? owner_->Frame()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect work = screen->availableGeometry();
    const QRect over = owner_ != nullptr ? owner_->Frame()->frameGeometry() : work;
    const QSize size = frame_->frameGeometry().size();
    QPoint topLeft = over.center() - QPoint(size.width() / 2, size.height() / 2);
    // Pushed back inside the work area where it would stick out.
    topLeft.setX(std::max(work.left(), std::min(topLeft.x(), work.right() + 1 - size.width())));
    topLeft.setY(std::max(work.top(), std::min(topLeft.y(), work.bottom() + 1 - size.height())));
    frame_->move(topLeft);
}

void DialogWindow::SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                                  std::string_view description) {
    regions_.Set(DrawnRegion{
        .id = id,
        .rect = QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
        .name = FromAnsi(name),
        .description = FromAnsi(description),
    });
}

void DialogWindow::Announce(std::string_view text) {
    announcement_.Say(FromAnsi(text));
}

HICON DialogWindow::SetIcon(HICON icon, bool big) {
    HICON previous = big ? std::exchange(bigIcon_, icon) : std::exchange(smallIcon_, icon);
    QList<QPixmap> pixmaps;
    for (HICON each : {bigIcon_, smallIcon_}) {
        if (each != nullptr) {
            pixmaps.append(IconPixmap(each));
        }
    }
    frame_->setWindowIcon(pixmaps.isEmpty() ? QIcon() : QIcon(new PlainIconEngine(pixmaps)));
    return previous;
}

}  // namespace platform::qt
