#include "platform/qt/edit_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform::qt {
namespace {

constexpr int kMargin = 1;  // between the frame and the text, left and right

using Edit = EditBoxModel::Edit;

}  // namespace

EditBox::EditBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the panel covers every pixel
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    model_.SetChangeListener([this](int position, QStringView removed, QStringView inserted) {
        announcer_.TextChanging(position, removed, inserted);
    });
    PlaceText();
}

EditBox::~EditBox() = default;

void EditBox::setText(const QString& text) {
    model_.SetText(text);
    Changed();
}

void EditBox::insert(const QString& text) {
    model_.Replace(EditBoxModel::FirstLine(text), Edit::Other);
    Changed();
}

void EditBox::selectAll() {
    model_.SelectAll();
    Changed();
}

// Neither selects nor edits while the box takes no input, as the keys.
void EditBox::setSelection(int anchor, int cursor) {
    model_.Select(anchor, cursor);
    Changed();
}

void EditBox::Select(int anchor, int cursor) {
    if (!isEnabled()) {
        return;
    }
    model_.Select(anchor, cursor);
    Changed();
}

void EditBox::ReplaceAsTyped(int start, int end, const QString& text) {
    if (!isEnabled()) {
        return;
    }
    model_.Select(start, end);
    model_.Replace(PrintableText(EditBoxModel::FirstLine(text)), Edit::Other);
    Changed();
}

void EditBox::setFrame(bool frame) {
    frame_ = frame;
    PlaceText();
    updateGeometry();
    update();
}

QSize EditBox::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int frame = FrameWidth();
    return QSize(metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * (frame + kMargin),
                 metrics.height() + 2 * (frame + 1));
}

QSize EditBox::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int frame = FrameWidth();
    return QSize(metrics.maxWidth() + 2 * (frame + kMargin), metrics.height() + 2 * frame);
}

bool EditBox::event(QEvent* event) {
    // Application shortcuts must not take the keys that edit.
    if (event->type() == QEvent::ShortcutOverride &&
        CommandForKey(*static_cast<QKeyEvent*>(event)) != EditCommand::None) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void EditBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (frame_) {
        QStyleOptionFrame option;
        option.initFrom(this);
        option.lineWidth = FrameWidth();
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        option.features = QStyleOptionFrame::None;
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    } else {
        painter.fillRect(rect(), palette().brush(QPalette::Base));
    }
    // Like the classic control, the box shows its selection only while it
    // has the focus (or its menu is open).
    view_.Draw(painter, hasFocus() || menuOpen_);
    if (hasFocus() && caretOn_) {
        painter.fillRect(view_.CaretRect() & view_.Box(), palette().color(QPalette::Text));
    }
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    const EditCommand command = CommandForKey(*event);
    if (command == EditCommand::None) {
        event->ignore();  // for the dialog and its menus
        return;
    }
    Perform(command, event->modifiers() & Qt::ShiftModifier, PrintableText(event->text()));
    event->accept();
}

void EditBox::Perform(EditCommand command, bool extend, const QString& typed) {
    const int caret = model_.Cursor();
    // Without Shift, Left and Right collapse a selection to its edge.
    const bool collapse = !extend && model_.HasSelection();
    switch (command) {
        case EditCommand::None:
            return;
        case EditCommand::Left:
            model_.MoveCursor(collapse ? model_.SelectionStart() : model_.Previous(caret), extend);
            break;
        case EditCommand::Right:
            model_.MoveCursor(collapse ? model_.SelectionEnd() : model_.Next(caret), extend);
            break;
        case EditCommand::WordLeft:
            model_.MoveCursor(model_.PreviousWordStart(caret), extend);
            break;
        case EditCommand::WordRight:
            model_.MoveCursor(model_.NextWordStart(caret), extend);
            break;
        case EditCommand::Home:
            model_.MoveCursor(0, extend);
            break;
        case EditCommand::End:
            model_.MoveCursor(model_.Length(), extend);
            break;
        case EditCommand::Backspace:
            model_.DeleteBackward();
            break;
        case EditCommand::Delete:
            model_.DeleteForward();
            break;
        case EditCommand::SelectAll:
            model_.SelectAll();
            break;
        case EditCommand::Copy:
            Copy();
            return;
        case EditCommand::Cut:
            if (model_.HasSelection()) {  // cutting nothing leaves the clipboard alone
                Copy();
                model_.Replace({}, Edit::Other);
            }
            break;
        case EditCommand::Paste: {
            const QString text = QGuiApplication::clipboard()->text();
            if (!text.isEmpty()) {
                model_.Replace(EditBoxModel::FirstLine(text), Edit::Other);
            }
            break;
        }
        case EditCommand::Undo:
            model_.Undo();
            break;
        case EditCommand::Type:
            model_.Replace(typed, Edit::Typing);
            break;
    }
    // Text selected with the keys is the primary selection, as with the mouse.
    if (extend || command == EditCommand::SelectAll) {
        ClaimPrimarySelection();
    }
    Changed();
}

void EditBox::Copy() const {
    if (model_.HasSelection()) {
        QGuiApplication::clipboard()->setText(model_.SelectedText());
    }
}

void EditBox::contextMenuEvent(QContextMenuEvent* event) {
    const QPointer<EditBox> alive(this);
    menuOpen_ = true;
    const EditCommand command = CommandFromMenu(model_, this, event->globalPos());
    if (alive == nullptr) {
        return;  // the dialog went away meanwhile
    }
    menuOpen_ = false;
    Perform(command, false);
    update();
}

void EditBox::focusInEvent(QFocusEvent* event) {
    // Tabbing into the box selects its text, as in a classic dialog. Qt tells
    // assistive technology of the focus only after this handler returns; the
    // caret and selection told before it make a screen reader take the box
    // for the focus already and never say which box the focus came to.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        model_.SelectAll();
    }
    Changed(Tell::AfterFocus);
    QWidget::focusInEvent(event);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    blink_.stop();  // no timer runs while the box has not the focus
    caretOn_ = false;
    dragging_ = false;
    // Qt has the input method commit as the focus leaves; what it did not
    // commit goes.
    view_.SetPreedit({}, -1, {});
    update();
    QWidget::focusOutEvent(event);
}

void EditBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    caretOn_ = !caretOn_;
    update(view_.CaretRect());
}

void EditBox::resizeEvent(QResizeEvent* event) {
    PlaceText();
    QWidget::resizeEvent(event);
}

void EditBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        PlaceText();
        update();
    }
    QWidget::changeEvent(event);
}

void EditBox::Changed(Tell when) {
    view_.ScrollToCaret();
    RestartBlink();
    update();
    if (when == Tell::Now) {
        announcer_.Announce();
    } else {
        // Queued behind the focus event; gone with the box. What changes
        // meanwhile is told then, once.
        QMetaObject::invokeMethod(
            this, [this] { announcer_.Announce(); }, Qt::QueuedConnection);
    }
    if (hasFocus()) {
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImSurroundingText |
                                               Qt::ImCursorPosition | Qt::ImAnchorPosition);
    }
    // Last, as the handler may change the text again.
    if (model_.Revision() != toldRevision_) {
        toldRevision_ = model_.Revision();
        if (onTextChanged_) {
            onTextChanged_();
        }
    }
}

void EditBox::RestartBlink() {
    // The caret shows at once after anything the user does, then blinks.
    caretOn_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0) {
        blink_.start(flash / 2, this);
    } else {
        blink_.stop();
    }
}

int EditBox::FrameWidth() const {
    return frame_ ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
}

void EditBox::PlaceText() {
    const int frame = FrameWidth();
    view_.SetBox(rect().adjusted(frame + kMargin, frame, -(frame + kMargin), -frame));
}

}  // namespace platform::qt
