/*
 * Keeps the text, the caret and the anchor of the selection, and one undoable change. Edits by the
 * user come down to Replace, which acts on the current selection; the two deletes first select a
 * character if nothing is selected. Each change runs in a fixed order: record it for undo, tell
 * the listener while the old text still stands, change the text, then move the caret and raise the
 * revision. Moving the caret through Select ends a run of edits but leaves the recorded change in
 * place.
 */
#include "platform/qt/edit_box_model.h"

namespace platform::qt {
namespace {

// Words for the caret and for double-clicks: runs of letters and digits, of
// spaces, or of punctuation. Surrogates count as letters, so that a word
// never ends inside a pair.
enum class Kind { Space, Word, Punctuation };

Kind KindOf(QChar c) {
    if (c.isSpace()) {
        return Kind::Space;
    }
    if (c.isLetterOrNumber() || c.isMark() || c.isSurrogate() || c == u'_') {
        return Kind::Word;
    }
    return Kind::Punctuation;
}

bool SplitsPair(const QString& text, int position) {
    // With a pair at indices 2 and 3, only position 3 splits it.
    return position > 0 && position < text.size() && text[position].isLowSurrogate() &&
           text[position - 1].isHighSurrogate();
}

}  // namespace

QString EditBoxModel::SelectedText() const {
    return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditBoxModel::SetText(const QString& text) {
    Changing(0, text_, text);
    text_ = text;
    cursor_ = anchor_ = Length();
    undo_ = {};
    canUndo_ = false;
    lastEdit_.reset();
    ++revision_;
}

void EditBoxModel::MoveCursor(int position, bool extend) {
    Select(extend ? anchor_ : position, position);
}

void EditBoxModel::Select(int anchor, int cursor) {
    SetSelection(Snap(anchor), Snap(cursor));
    lastEdit_.reset();  // the caret moved: the next edit is a new undo step
}

// Neither snaps nor ends the run of edits, unlike Select. Callers pass valid positions.
void EditBoxModel::SetSelection(int anchor, int cursor) {
    anchor_ = anchor;
    cursor_ = cursor;
}

bool EditBoxModel::Replace(const QString& text, Edit edit) {
    const int start = SelectionStart();
    const int end = SelectionEnd();
    if (start == end && text.isEmpty()) {
        return false;
    }
    // Must run before the text changes, since Continues copies the deleted characters out of it.
    if (!Continues(edit, start, end, text)) {
        undo_ = {start, text_.mid(start, end - start), text};
        canUndo_ = true;
    }
    Changing(start, QStringView(text_).mid(start, end - start), text);
    text_.replace(start, end - start, text);
    cursor_ = anchor_ = start + static_cast<int>(text.size());
    // An edit of kind Other leaves nothing to continue, so two pastes in a row are separate steps.
    lastEdit_ = edit == Edit::Other ? std::nullopt : std::optional<Edit>(edit);
    ++revision_;
    return true;
}

bool EditBoxModel::Continues(Edit edit, int start, int end, const QString& text) {
    if (!canUndo_ || lastEdit_ != edit) {
        return false;
    }
    // Typing goes on only right behind what was typed: with "ab" recorded at 3, an insertion at 5
    // extends it to "abc". Typing over a selection starts a new step.
    if (edit == Edit::Typing && start == end &&
        start == undo_.position + static_cast<int>(undo_.inserted.size())) {
        undo_.inserted += text;
        return true;
    }
    if (edit == Edit::Deleting && undo_.inserted.isEmpty()) {
        // In "abc", Backspace at the end records "c" at 2. The next one removes 1 to 2, which ends
        // at 2, so the record becomes "bc" at 1.
        if (end == undo_.position) {  // Backspace
            undo_.removed.prepend(text_.mid(start, end - start));
            undo_.position = start;
            return true;
        }
        // Deleting forward stays at one index, so the position holds and the removed text grows at
        // its end.
        if (start == undo_.position) {  // Delete
            undo_.removed += text_.mid(start, end - start);
            return true;
        }
    }
    return false;
}

bool EditBoxModel::DeleteBackward() {
    if (!HasSelection()) {
        if (cursor_ == 0) {
            return false;
        }
        // Select would reset lastEdit_ here and make every Backspace an undo step of its own.
        SetSelection(Previous(cursor_), cursor_);
    }
    return Replace({}, Edit::Deleting);
}

bool EditBoxModel::DeleteForward() {
    if (!HasSelection()) {
        if (cursor_ == Length()) {
            return false;
        }
        SetSelection(cursor_, Next(cursor_));
    }
    return Replace({}, Edit::Deleting);
}

bool EditBoxModel::Undo() {
    if (!canUndo_) {
        return false;
    }
    Changing(undo_.position, QStringView(text_).mid(undo_.position, undo_.inserted.size()),
             undo_.removed);
    text_.replace(undo_.position, undo_.inserted.size(), undo_.removed);
    // After typing "s" behind "cat", the first undo removes it and leaves a record that puts "s"
    // back at 3. The selection below relies on the swap, as `inserted` is now the text that came
    // back.
    std::swap(undo_.removed, undo_.inserted);  // now it is the redo
    SetSelection(undo_.position, undo_.position + static_cast<int>(undo_.inserted.size()));
    lastEdit_.reset();
    ++revision_;
    return true;
}

int EditBoxModel::Next(int position) const {
    if (position >= Length()) {
        return Length();
    }
    ++position;
    // With a pair at 2 and 3, Next(2) is 4 and Previous(4) is 2.
    return SplitsPair(text_, position) ? position + 1 : position;
}

int EditBoxModel::Previous(int position) const {
    if (position <= 0) {
        return 0;
    }
    --position;
    return SplitsPair(text_, position) ? position - 1 : position;
}

int EditBoxModel::Snap(int position) const {
    position = std::clamp(position, 0, Length());
    // Goes back, not forward, from the middle of a pair; positions beyond either end are clamped
    // first.
    return SplitsPair(text_, position) ? position - 1 : position;
}

int EditBoxModel::NextWordStart(int position) const {
    const int n = Length();
    position = Snap(position);
    // Skips the rest of the current run, then the spaces. In "foo, bar", 0 leads to 3, as the
    // comma is a run of its own, and 3 leads to 5.
    if (position < n && KindOf(text_[position]) != Kind::Space) {
        const Kind kind = KindOf(text_[position]);
        while (position < n && KindOf(text_[position]) == kind) {
            ++position;
        }
    }
    while (position < n && KindOf(text_[position]) == Kind::Space) {
        ++position;
    }
    return position;
}

int EditBoxModel::PreviousWordStart(int position) const {
    position = Snap(position);
    // Spaces come first on the way back: in "foo, bar", 5 leads to 3, the start of the comma's
    // run.
    while (position > 0 && KindOf(text_[position - 1]) == Kind::Space) {
        --position;
    }
    if (position > 0) {
        const Kind kind = KindOf(text_[position - 1]);
        while (position > 0 && KindOf(text_[position - 1]) == kind) {
            --position;
        }
    }
    return position;
}

std::pair<int, int> EditBoxModel::WordAt(int position) const {
    const int n = Length();
    // An empty text has no character to look at, and the clamp below needs n to be at least 1.
    if (n == 0) {
        return {0, 0};
    }
    const int at = std::clamp(position, 0, n - 1);  // past the end: the last run
    const Kind kind = KindOf(text_[at]);
    int start = at;
    int end = at + 1;
    while (start > 0 && KindOf(text_[start - 1]) == kind) {
        --start;
    }
    while (end < n && KindOf(text_[end]) == kind) {
        ++end;
    }
    return {start, end};
}

QString EditBoxModel::FirstLine(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            // The break itself is dropped: "ab\r\ncd" gives "ab", and a text that starts with a
            // break gives an empty string.
            return text.left(i);
        }
    }
    return text;
}

}  // namespace platform::qt
