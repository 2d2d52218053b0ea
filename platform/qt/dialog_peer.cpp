#include "platform/qt/dialog_peer.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/core/dialog_keyboard.h"
#include "platform/core/icon.h"
#include "platform/core/message_pump.h"
#include "platform/framework/win_styles.h"
#include "platform/qt/classic_look.h"
#include "platform/qt/client_area.h"
#include "platform/qt/dialog_frame.h"
#include "platform/qt/menu_builder.h"
#include "platform/qt/menu_marks.h"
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

DialogPeer::DialogPeer(const DialogLayout& layout, DialogPeer* owner)
    : platform::DialogPeer(layout, owner),
      owner_(owner),
      caption_(layout.caption),
      frame_(std::make_unique<DialogFrame>(*this, FlagsFor(layout.style, owner != nullptr))) {
    frame_->setWindowTitle(FromUtf8(caption_));
    frame_->setFont(
        DialogFont(layout.fontPointSize, layout.fontWeight, layout.fontItalic, layout.fontFace));
    if (!layout.menu.empty()) {
        menuBar_ = BuildMenuBar(layout.menu, frame_.get(), this);
    }
    client_ = new ClientArea(Surface(), frame_.get());
    const QSize client(layout.client.cx, layout.client.cy);
    Surface().Resize(client.width(), client.height());
    for (const ControlLayout& control : layout.controls) {
        AddControl<ControlPeer>(*this, control, client_);
    }
    for (std::size_t i = 0; i < layout.controls.size(); ++i) {
        if (const int label = layout.controls[i].label; label >= 0) {
            ControlAt(static_cast<std::size_t>(label)).Names(ControlAt(i));
        }
        if (layout.controls[i].kind == ControlClass::DrawnArea) {
            regions_.SetDrawnArea(layout.controls[i].id, ControlAt(i).Widget());
        }
    }
    regions_.SetArea(client_);
    announcement_.SetArea(client_);
    client_->OnResized([this](int width, int height) { Surface().Resize(width, height); });
    frame_->resize(FrameSizeFor(client));
    if (!(layout.style & WS_THICKFRAME)) {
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

DialogPeer::~DialogPeer() {
    DestroyControls();
    frame_.reset();
}

DialogPeer* DialogPeer::FromWidget(const QWidget* widget) {
    const auto* frame = dynamic_cast<const DialogFrame*>(widget);
    return frame == nullptr ? nullptr : &frame->Dialog();
}

QWidget* DialogPeer::Frame() const {
    return frame_.get();
}

ControlPeer& DialogPeer::ControlAt(std::size_t index) const {
    return static_cast<ControlPeer&>(*Controls().at(index));
}

ControlPeer* DialogPeer::Focused() const {
    return static_cast<ControlPeer*>(FocusedControl());
}

QSize DialogPeer::FrameSizeFor(QSize client) const {
    const int menuHeight = menuBar_ == nullptr ? 0 : menuBar_->sizeHint().height();
    return QSize(client.width(), client.height() + menuHeight);
}

void DialogPeer::LayOut() {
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

void DialogPeer::MoveFocus(bool forward) {
    if (platform::ControlPeer* next = NextTabStop(*this, forward)) {
        static_cast<ControlPeer*>(next)->Widget()->setFocus(forward ? Qt::TabFocusReason
                                                                    : Qt::BacktabFocusReason);
    }
}

void DialogPeer::SetText(std::string_view utf8) {
    caption_ = utf8;
    frame_->setWindowTitle(FromUtf8(caption_));
}

bool DialogPeer::IsEnabled() const {
    return frame_->isEnabled();
}
void DialogPeer::SetEnabled(bool enabled) {
    frame_->setEnabled(enabled);
}
bool DialogPeer::IsShown() const {
    return frame_->isVisible();
}
bool DialogPeer::IsIconic() const {
    return frame_->isMinimized();
}

void DialogPeer::Show(int nCmdShow) {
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

void DialogPeer::SetFocus() {
    frame_->activateWindow();
}

bool DialogPeer::HasFocus() const {
    return frame_->isActiveWindow() && frame_->focusWidget() == nullptr;
}

void DialogPeer::Center() {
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

void DialogPeer::SetDrawnRegion(int id, const RECT& rect, std::string_view name,
                                std::string_view description) {
    regions_.Set(DrawnRegion{
        .id = id,
        .rect = QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
        .name = FromUtf8(name),
        .description = FromUtf8(description),
    });
}

void DialogPeer::Announce(std::string_view text) {
    announcement_.Say(FromUtf8(text));
}

// Whatever widget of the client area the mouse went down on, the client
// area has it from now on.
void DialogPeer::ShowMenuCheck(UINT id, bool checked) {
    ShowCheck(*menuBar_, id, checked);
}

void DialogPeer::ShowMenuRadio(const std::vector<UINT>& group, UINT checked) {
    ShowRadio(*menuBar_, group, checked);
}

void DialogPeer::CaptureMouse(bool capture) {
    if (capture) {
        client_->grabMouse();
    } else {
        client_->releaseMouse();
    }
}

// The window's icon holds the big and the small one, each drawn at its own
// size, never scaled from the other.
void DialogPeer::ShowIcon(HICON, bool) {
    QList<QPixmap> pixmaps;
    for (HICON each : {Icon(true), Icon(false)}) {
        if (each != nullptr) {
            pixmaps.append(IconPixmap(each));
        }
    }
    frame_->setWindowIcon(pixmaps.isEmpty() ? QIcon() : QIcon(new PlainIconEngine(pixmaps)));
}

}  // namespace platform::qt
