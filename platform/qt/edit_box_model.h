// The text, caret and selection of a single-line edit box, with its one level
// of undo. Positions are UTF-16 indices into the text; the model never puts
// one between the two halves of a surrogate pair. Nothing here measures text:
// every operation costs at most a copy or a scan of the string.
#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace platform::qt {

class EditBoxModel {
public:
    // What an edit does, so that a run of typing (or of deleting) undoes as
    // one step, as the classic control does.
    enum class Edit { Typing, Deleting, Other };

    const QString& Text() const { return text_; }
    int Length() const { return static_cast<int>(text_.size()); }
    int Cursor() const { return cursor_; }
    int Anchor() const { return anchor_; }
    int SelectionStart() const { return std::min(anchor_, cursor_); }
    int SelectionEnd() const { return std::max(anchor_, cursor_); }
    bool HasSelection() const { return anchor_ != cursor_; }
    bool IsAllSelected() const { return SelectionStart() == 0 && SelectionEnd() == Length(); }
    QString SelectedText() const;
    bool CanUndo() const { return canUndo_; }
    // Counts changes of the text, so that views know when to lay it out again.
    unsigned Revision() const { return revision_; }

    // Told of every change of the text just before it is made: at `position`,
    // `removed` gives way to `inserted`. The views are valid during the call.
    using ChangeListener =
        std::function<void(int position, QStringView removed, QStringView inserted)>;
    void SetChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

    // Replaces everything; the caret goes to the end and there is nothing to undo.
    void SetText(const QString& text);
    // Moves the caret, dragging the selection along when `extend`.
    void MoveCursor(int position, bool extend);
    void Select(int anchor, int cursor);
    void SelectAll() { Select(0, Length()); }

    // Replaces the selection (or inserts at the caret); false when nothing changed.
    bool Replace(const QString& text, Edit edit);
    // Deletes the selection, or else one character before or after the caret.
    bool DeleteBackward();
    bool DeleteForward();
    // Takes back the last edit (a run of typing or of deleting counts as
    // one); a second undo redoes it. The text that came back is selected.
    bool Undo();

    // Neighbouring caret positions: one character on, a surrogate pair as one.
    int Next(int position) const;
    int Previous(int position) const;
    // The nearest caret position at or before `position`, within the text.
    int Snap(int position) const;
    // Ctrl+Right goes to the start of the next word, Ctrl+Left to the start of
    // this or the previous one.
    int NextWordStart(int position) const;
    int PreviousWordStart(int position) const;
    // The run of word characters, spaces or punctuation at `position`.
    std::pair<int, int> WordAt(int position) const;

    // What a paste keeps of a text: up to its first line break.
    static QString FirstLine(const QString& text);

private:
    void SetSelection(int anchor, int cursor);
    void Changing(int position, QStringView removed, QStringView inserted) const {
        if (listener_) {
            listener_(position, removed, inserted);
        }
    }

    // The last edit, as what it did: at `position`, `removed` gave way to
    // `inserted`. It holds only the text that changed, so that an edit in a
    // long text copies no more than that.
    struct Change {
        int position = 0;
        QString removed;
        QString inserted;
    };
    // Makes the change part of the last one when it continues its run.
    bool Continues(Edit edit, int start, int end, const QString& text);

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    Change undo_;
    bool canUndo_ = false;
    // The edit that the next one of the same kind continues, if any.
    std::optional<Edit> lastEdit_;
    unsigned revision_ = 0;
    ChangeListener listener_;
};

}  // namespace platform::qt
