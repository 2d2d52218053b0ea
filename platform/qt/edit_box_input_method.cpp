// The edit box and input methods: what it tells them, and the text they
// compose and commit.
#include "platform/qt/edit_box.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QTextCharFormat>

namespace platform::qt {
namespace {

// How much text on each side of the caret an input method gets to see.
constexpr int kSurrounding = 256;

}  // namespace

QVariant EditBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The text near the caret only: an input method needs no megabyte.
    const int caret = model_.Cursor();
    const int start = model_.Snap(caret - kSurrounding);
    const int end = model_.Snap(caret + kSurrounding);
    switch (query) {
        case Qt::ImEnabled:
            return isEnabled();
        case Qt::ImCursorRectangle:
            return view_.CaretRect();
        case Qt::ImFont:
            return font();
        case Qt::ImHints:
            return static_cast<int>(inputMethodHints());
        case Qt::ImSurroundingText:
            return model_.Text().mid(start, end - start);
        case Qt::ImCursorPosition:
            return caret - start;
        case Qt::ImAnchorPosition:
            return std::clamp(model_.Anchor(), start, end) - start;
        case Qt::ImCurrentSelection:
            return model_.SelectedText();
        default:
            return QWidget::inputMethodQuery(query);
    }
}

void EditBox::inputMethodEvent(QInputMethodEvent* event) {
    // Committed text is typed; text still being composed is only shown, at
    // the caret, until the input method commits or drops it.
    if (event->replacementLength() > 0 && !model_.HasSelection()) {
        const int from = model_.Cursor() + event->replacementStart();
        model_.Select(from, from + event->replacementLength());
    }
    const QString text = PrintableText(EditBoxModel::FirstLine(event->commitString()));
    const QString& preedit = event->preeditString();
    // Composing over a selection takes its place, as typing would.
    if (!text.isEmpty() || event->replacementLength() > 0 ||
        (!preedit.isEmpty() && model_.HasSelection())) {
        model_.Replace(text, EditBoxModel::Edit::Typing);
    }
    int cursor = static_cast<int>(preedit.size());
    QList<QTextLayout::FormatRange> formats;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            cursor = attribute.length > 0 ? attribute.start : -1;  // length 0 hides it
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (format.isValid() && attribute.length > 0) {
                formats.append({attribute.start, attribute.length, format});
            }
        }
    }
    view_.SetPreedit(preedit, cursor, formats);
    Changed();
    event->accept();
}

}  // namespace platform::qt
