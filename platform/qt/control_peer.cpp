#include "platform/qt/control_peer.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/framework/win_messages.h"
#include "platform/framework/win_styles.h"
#include "platform/qt/drawn_area.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/list_widget.h"
#include "platform/qt/picture_label.h"
#include "platform/qt/slider_widget.h"
#include "platform/qt/text_conversion.h"

namespace platform::qt {
namespace {

QRect PixelRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QPixmap Picture(const PixelImage& image) {
    const QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                      image.height, image.width * 4, QImage::Format_ARGB32);
    return QPixmap::fromImage(view.copy());
}

}  // namespace

ControlPeer::ControlPeer(platform::DialogPeer& dialog, const ControlLayout& layout,
                         QWidget* clientArea)
    : platform::ControlPeer(dialog, layout),
      isPicture_(layout.kind == ControlClass::Static && (layout.style & SS_TYPEMASK) == SS_BITMAP),
      text_(layout.text) {
    switch (layout.kind) {
        case ControlClass::Button:
            MakeButton(layout, clientArea);
            break;
        case ControlClass::Edit:
            MakeEdit(layout, clientArea);
            break;
        case ControlClass::Static:
            MakeStatic(layout, clientArea);
            break;
        case ControlClass::Trackbar:
            slider_ = new SliderWidget(*this, layout.style, clientArea);
            widget_ = slider_;
            break;
        case ControlClass::ComboBox:
            list_ = new ListWidget(*this, layout.listHeight, clientArea);
            widget_ = list_;
            break;
        case ControlClass::DrawnArea:
            area_ = new DrawnArea(*this, (layout.style & WS_TABSTOP) != 0, clientArea);
            widget_ = area_;
            break;
    }
    widget_->setGeometry(PixelRect(layout.rect));
    widget_->setEnabled((layout.style & WS_DISABLED) == 0);
    widget_->setVisible((layout.style & WS_VISIBLE) != 0);
}

ControlPeer::~ControlPeer() = default;

void ControlPeer::MakeButton(const ControlLayout& layout, QWidget* parent) {
    button_ = new QPushButton(FromUtf8(text_), parent);
    button_->setAutoDefault(false);  // the dialog keyboard decides what Enter does
    button_->setDefault((layout.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    button_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button_, &QPushButton::clicked, [this] { Click(); });
    widget_ = button_;
}

void ControlPeer::MakeEdit(const ControlLayout& layout, QWidget* parent) {
    // The box takes any text of any length; nothing filters it.
    edit_ = new EditBox(parent);
    edit_->setText(FromUtf8(text_));
    edit_->setFrame((layout.style & WS_BORDER) != 0);
    edit_->OnTextChanged([this] { TextChanged(); });
    widget_ = edit_;
}

void ControlPeer::MakeStatic(const ControlLayout& layout, QWidget* parent) {
    label_ = isPicture_ ? new PictureLabel(parent) : new QLabel(parent);
    label_->setTextFormat(Qt::PlainText);  // never rich text, whatever it says
    label_->setFocusPolicy(Qt::NoFocus);
    label_->setMargin(0);
    label_->setIndent(0);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (isPicture_) {
        if (layout.picture) {
            label_->setPixmap(Picture(*layout.picture));
        }
    } else {
        label_->setWordWrap(true);
        label_->setText(StaticDisplayText(text_));
    }
    if (layout.style & SS_SUNKEN) {
        label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label_->setLineWidth(1);
    }
    widget_ = label_;
}

// A buddy is what Qt's accessibility reads as "labelled by". The label's text
// carries no mnemonic, so no shortcut comes with it.
void ControlPeer::Names(const ControlPeer& control) {
    if (label_ != nullptr) {
        label_->setBuddy(control.widget_);
    }
}

std::string ControlPeer::Text() const {
    return edit_ != nullptr ? ToUtf8(edit_->text()) : text_;
}

void ControlPeer::SetText(std::string_view utf8) {
    if (edit_ != nullptr) {
        edit_->setText(FromUtf8(utf8));
        return;
    }
    text_ = utf8;
    if (button_ != nullptr) {
        button_->setText(FromUtf8(text_));
    } else if (label_ != nullptr && !isPicture_) {
        label_->setText(StaticDisplayText(text_));
    }
}

ControlPeer::EditSelection ControlPeer::Selection() const {
    if (edit_ == nullptr) {
        return {0, 0};
    }
    return {edit_->Model().Anchor(), edit_->Model().Cursor()};
}

void ControlPeer::Select(const EditSelection& selection) {
    if (edit_ != nullptr) {
        edit_->setSelection(selection.anchor, selection.caret);
    }
}

void ControlPeer::ShowSlider() {
    if (slider_ != nullptr) {
        slider_->Show(Slider());
    }
}

void ControlPeer::ShowListItems(int first) {
    if (list_ != nullptr) {
        list_->ShowItems(List(), first);
    }
}

void ControlPeer::ShowListSelection() {
    if (list_ != nullptr) {
        list_->ShowSelection(List().Selection());
    }
}

// Enabled itself, as WS_DISABLED says, whether or not its dialog takes input.
bool ControlPeer::IsEnabled() const {
    return widget_->isEnabledTo(widget_->parentWidget());
}
void ControlPeer::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

// Shown itself, as WS_VISIBLE says, whether or not its dialog is.
bool ControlPeer::IsShown() const {
    return widget_->isVisibleTo(widget_->parentWidget());
}

void ControlPeer::Show(int nCmdShow) {
    widget_->setVisible(nCmdShow != SW_HIDE);
}

SIZE ControlPeer::ClientSize() const {
    return SIZE{widget_->width(), widget_->height()};
}

void ControlPeer::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

// The control that has the focus within its dialog, whether or not the
// desktop has made that dialog the active window yet.
bool ControlPeer::HasFocus() const {
    return widget_->window()->focusWidget() == widget_;
}

}  // namespace platform::qt
