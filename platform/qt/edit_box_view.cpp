#include "platform/qt/edit_box_view.h"

#include <QPainter>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/qt/edit_box_model.h"

namespace platform::qt {
namespace {

// XOf() for a position past the laid-out window: surely beyond the right edge.
constexpr int kFarRight = std::numeric_limits<int>::max() / 2;

}  // namespace

EditBoxView::EditBoxView(const EditBoxModel& model, const QWidget& widget)
    : model_(model), widget_(widget) {}

EditBoxView::~EditBoxView() = default;

void EditBoxView::SetBox(const QRect& box) {
    box_ = box;
    shown_.reset();  // the window follows the width, and the font may be new
    ScrollToCaret();
}

void EditBoxView::SetPreedit(const QString& text, int cursor,
                             const QList<QTextLayout::FormatRange>& formats) {
    preedit_ = text;
    preeditCursor_ = cursor;
    preeditFormats_ = formats;
    if (formats.isEmpty() && !text.isEmpty()) {
        QTextLayout::FormatRange underline;
        underline.start = 0;
        underline.length = static_cast<int>(text.size());
        underline.format.setFontUnderline(true);
        preeditFormats_.append(underline);
    }
    shown_.reset();
}

void EditBoxView::ScrollToCaret() {
    const int caret = model_.Cursor();
    const int width = box_.width();
    first_ = model_.Snap(std::min(first_, model_.Length()));
    // A text that fits the box shows whole, whatever was scrolled before.
    if (first_ > 0 && model_.Length() <= WindowLength() &&
        StartShowing(model_.Length(), width - 1) == 0) {
        first_ = 0;
    }
    if (caret < first_ || (caret == first_ && first_ > 0)) {
        // At the end of the text nothing follows the caret: fill the box.
        first_ = StartShowing(caret, caret == model_.Length() ? width - 1 : width / 3);
    } else if (XOf(caret) >= width ||
               (PreeditShown() && XOfIndex(LayoutIndex(caret) + preedit_.size()) >= width)) {
        // Past the right edge; text being composed leaves a third of the box
        // for itself.
        first_ = StartShowing(caret, width * 2 / 3);
    }
}

std::optional<int> EditBoxView::ScrollLeft() {
    if (first_ == 0) {
        return std::nullopt;
    }
    first_ = model_.Previous(first_);
    return first_;
}

std::optional<int> EditBoxView::ScrollRight() {
    if (XOf(model_.Length()) < box_.width()) {
        return std::nullopt;  // the end is in view
    }
    first_ = model_.Next(first_);
    return PositionAt(box_.right(), true);
}

int EditBoxView::PositionAt(int x, bool onCharacter) const {
    const QTextLine line = Shown().lineAt(0);
    const int i = line.xToCursor(x - box_.left(), onCharacter ? QTextLine::CursorOnCharacter
                                                              : QTextLine::CursorBetweenCharacters);
    return model_.Snap(PositionOfIndex(i));
}

QRect EditBoxView::CaretRect() const {
    int x = XOf(model_.Cursor());
    if (PreeditShown() && preeditCursor_ >= 0 && x >= 0 && x < kFarRight) {
        x = XOfIndex(LayoutIndex(model_.Cursor()) + std::min<int>(preeditCursor_, preedit_.size()));
    }
    const int left = x < 0 || x >= kFarRight ? box_.left() - 10 : box_.left() + x;
    return QRect(left, TextTop(), 1, widget_.fontMetrics().height());
}

QRect EditBoxView::CharacterRect(int position) const {
    const int next = model_.Next(position);
    if (position < first_ || next == position) {
        return {};
    }
    const int left = XOf(position);
    const int right = XOf(next);
    if (right >= kFarRight) {
        return {};
    }
    return QRect(box_.left() + left, TextTop(), right - left, widget_.fontMetrics().height());
}

void EditBoxView::Draw(QPainter& painter, bool withSelection) const {
    const QTextLayout& layout = Shown();
    const QPalette& palette = widget_.palette();
    QList<QTextLayout::FormatRange> selection;
    if (withSelection && model_.HasSelection()) {
        QTextLayout::FormatRange range;
        const int end = LayoutIndex(first_ + shownLength_);
        range.start = std::clamp(LayoutIndex(model_.SelectionStart()), 0, end);
        range.length = std::clamp(LayoutIndex(model_.SelectionEnd()), 0, end) - range.start;
        range.format.setBackground(palette.brush(QPalette::Highlight));
        range.format.setForeground(palette.brush(QPalette::HighlightedText));
        if (range.length > 0) {
            selection.append(range);
        }
    }
    painter.save();
    painter.setClipRect(box_, Qt::IntersectClip);
    painter.setPen(palette.color(QPalette::Text));
    layout.draw(&painter, QPointF(box_.left(), TextTop()), selection);
    painter.restore();
}

int EditBoxView::WindowLength() const {
    return std::max(64, box_.width() + 64);
}

std::unique_ptr<QTextLayout> EditBoxView::LayOut(int start, int length, bool withPreedit) const {
    auto layout =
        std::make_unique<QTextLayout>(model_.Text().mid(start, length), widget_.font(), &widget_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    const int at = model_.Cursor() - start;
    if (withPreedit && !preedit_.isEmpty() && at >= 0 && at <= length) {
        layout->setPreeditArea(at, preedit_);
        QList<QTextLayout::FormatRange> formats = preeditFormats_;
        for (QTextLayout::FormatRange& range : formats) {
            range.start += at;
        }
        layout->setFormats(formats);
    }
    layout->beginLayout();
    layout->createLine();  // one line; endLayout() puts all of the text on it
    layout->endLayout();
    return layout;
}

const QTextLayout& EditBoxView::Shown() const {
    if (shown_ == nullptr || shownFirst_ != first_ || shownRevision_ != model_.Revision()) {
        shownFirst_ = first_;
        shownLength_ = std::max(0, model_.Snap(first_ + WindowLength()) - first_);
        shownRevision_ = model_.Revision();
        shown_ = LayOut(first_, shownLength_, true);
    }
    return *shown_;
}

bool EditBoxView::PreeditShown() const {
    const QTextLayout& layout = Shown();
    return !preedit_.isEmpty() && layout.preeditAreaText() == preedit_;
}

// The text being composed sits right after the caret in the layout.
int EditBoxView::LayoutIndex(int position) const {
    const int index = position - first_;
    return PreeditShown() && position > model_.Cursor() ? index + static_cast<int>(preedit_.size())
                                                        : index;
}

int EditBoxView::PositionOfIndex(int index) const {
    if (PreeditShown()) {
        const int at = model_.Cursor() - first_;
        const int length = static_cast<int>(preedit_.size());
        if (index > at + length) {
            index -= length;
        } else if (index > at) {
            index = at;  // within the composed text: the caret's place
        }
    }
    return first_ + index;
}

int EditBoxView::XOf(int position) const {
    if (position < first_) {
        return -1;
    }
    Shown();  // lays out the window that shownLength_ tells of
    if (position > first_ + shownLength_) {
        return kFarRight;
    }
    return XOfIndex(LayoutIndex(position));
}

int EditBoxView::XOfIndex(int index) const {
    return static_cast<int>(std::floor(Shown().lineAt(0).cursorToX(index)));
}

int EditBoxView::StartShowing(int position, int room) const {
    const int start = model_.Snap(position - WindowLength());
    if (start >= position) {
        return position;
    }
    const int length = position - start;
    const std::unique_ptr<QTextLayout> layout = LayOut(start, length);
    const QTextLine line = layout->lineAt(0);
    const qreal end = line.cursorToX(length);
    if (end <= room) {
        return start;
    }
    const qreal from = end - room;
    int i = line.xToCursor(from, QTextLine::CursorOnCharacter);
    while (i < length && line.cursorToX(i) < from) {
        i = layout->nextCursorPosition(i);
    }
    // Too narrow for even one character: show one anyway.
    return i >= length ? model_.Previous(position) : model_.Snap(start + i);
}

int EditBoxView::TextTop() const {
    return box_.top() + (box_.height() - widget_.fontMetrics().height()) / 2;
}

}  // namespace platform::qt
