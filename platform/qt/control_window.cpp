#include "platform/qt/control_window.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/core/dialog_units.h"
#include "platform/core/image_decoding.h"
#include "platform/core/message_pump.h"
#include "platform/framework/resources.h"
#include "platform/framework/win_styles.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/picture_label.h"
#include "platform/qt/text_conversion.h"

namespace platform::qt {
namespace {

QRect PixelRect(const ControlTemplate& c) {
    return QRect(DialogUnitsToPixelsX(c.x), DialogUnitsToPixelsY(c.y), DialogUnitsToPixelsX(c.cx),
                 DialogUnitsToPixelsY(c.cy));
}

// The picture of an SS_BITMAP control; a null pixmap when the bitmap is
// missing or corrupt.
QPixmap LoadBitmapPicture(int id) {
    const BinaryResource* resource = FindBitmapResource(id);
    if (resource == nullptr) {
        return {};
    }
    const std::optional<PixelImage> image = DecodeBitmapFile(resource->bytes);
    if (!image) {
        return {};
    }
    const QImage view(reinterpret_cast<const uchar*>(image->pixels.data()), image->width,
                      image->height, image->width * 4, QImage::Format_ARGB32);
    return QPixmap::fromImage(view.copy());
}

}  // namespace

ControlWindow::ControlWindow(WindowPeer& dialog, const ControlTemplate& control,
                             QWidget* clientArea)
    : dialog_(dialog), id_(control.id), style_(control.style), text_(control.text) {
    switch (control.kind) {
        case ControlClass::Button:
            MakeButton(control, clientArea);
            break;
        case ControlClass::Edit:
            MakeEdit(control, clientArea);
            break;
        case ControlClass::Static:
            MakeStatic(control, clientArea);
            break;
    }
    widget_->setGeometry(PixelRect(control));
    if ((style_ & SS_TYPEMASK) == SS_BITMAP && label_ != nullptr && !label_->pixmap().isNull()) {
        widget_->resize(label_->pixmap().size());  // a picture takes its bitmap's size
    }
    widget_->setEnabled((style_ & WS_DISABLED) == 0);
    widget_->setVisible((style_ & WS_VISIBLE) != 0);
    wrapper_ = std::make_unique<ControlWrapper>(this);
}

ControlWindow::~ControlWindow() = default;

void ControlWindow::MakeButton(const ControlTemplate& control, QWidget* parent) {
    button_ = new QPushButton(FromAnsi(text_), parent);
    button_->setAutoDefault(false);  // the dialog keyboard decides what Enter does
    button_->setDefault((control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    button_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button_, &QPushButton::clicked, [this] { Click(); });
    widget_ = button_;
}

void ControlWindow::MakeEdit(const ControlTemplate&, QWidget* parent) {
    // The box takes any text of any length; nothing filters it.
    edit_ = new EditBox(parent);
    edit_->setText(FromAnsi(text_));
    edit_->setFrame((style_ & WS_BORDER) != 0);
    widget_ = edit_;
}

void ControlWindow::MakeStatic(const ControlTemplate& control, QWidget* parent) {
    label_ = (style_ & SS_TYPEMASK) == SS_BITMAP ? new PictureLabel(parent) : new QLabel(parent);
    label_->setTextFormat(Qt::PlainText);  // never rich text, whatever it says
    label_->setFocusPolicy(Qt::NoFocus);
    label_->setMargin(0);
    label_->setIndent(0);
    if ((style_ & SS_TYPEMASK) == SS_BITMAP) {
        label_->setPixmap(LoadBitmapPicture(control.imageId));
        label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
        label_->setWordWrap(true);
        label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label_->setText(StaticDisplayText(text_));
    }
    if (style_ & SS_SUNKEN) {
        label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label_->setLineWidth(1);
    }
    widget_ = label_;
}

// A buddy is what Qt's accessibility reads as "labelled by". The label's text
// carries no mnemonic, so no shortcut comes with it.
void ControlWindow::Names(const ControlWindow& control) {
    if (label_ != nullptr) {
        label_->setBuddy(control.widget_);
    }
}

bool ControlWindow::IsDefaultPushButton() const {
    return button_ != nullptr && (style_ & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

void ControlWindow::Click() {
    if (button_ != nullptr && button_->isEnabled()) {
        SendMessageTo(&dialog_, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id_), BN_CLICKED),
                      reinterpret_cast<LPARAM>(static_cast<WindowPeer*>(this)));
    }
}

std::string ControlWindow::Text() const {
    return edit_ != nullptr ? ToAnsi(edit_->text()) : text_;
}

void ControlWindow::SetText(std::string_view text) {
    if (edit_ != nullptr) {
        edit_->setText(FromAnsi(text));
        return;
    }
    text_ = text;
    if (button_ != nullptr) {
        button_->setText(FromAnsi(text_));
    } else if (label_ != nullptr && (style_ & SS_TYPEMASK) != SS_BITMAP) {
        label_->setText(StaticDisplayText(text_));
    }
}

bool ControlWindow::IsEnabled() const {
    return widget_->isEnabled();
}
void ControlWindow::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
    style_ = enabled ? style_ & ~WS_DISABLED : style_ | WS_DISABLED;
}
bool ControlWindow::IsVisible() const {
    return widget_->isVisible();
}

void ControlWindow::Show(int nCmdShow) {
    widget_->setVisible(nCmdShow != SW_HIDE);
    style_ = nCmdShow != SW_HIDE ? style_ | WS_VISIBLE : style_ & ~WS_VISIBLE;
}

SIZE ControlWindow::ClientSize() const {
    return SIZE{widget_->width(), widget_->height()};
}

void ControlWindow::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

// The control that has the focus within its dialog, whether or not the
// desktop has made that dialog the active window yet.
bool ControlWindow::HasFocus() const {
    return widget_->window()->focusWidget() == widget_;
}

}  // namespace platform::qt
