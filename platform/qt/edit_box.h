// The dialogs' edit box: one line of any text of any length, left-aligned,
// scrolling sideways to keep the caret in view, with the keys, mouse, caret,
// clipboard and single undo of the classic control, and the desktop's habits:
// the primary selection with its middle-click paste, and text being composed
// with an input method shown in place.
//
// The box shapes and measures only the few hundred characters around what it
// shows, never the whole text (see EditBoxView), so that typing, moving and
// painting cost the same in a megabyte of text as in a word.
#pragma once

#include <QBasicTimer>
#include <QWidget>
#include <functional>

#include "platform/qt/edit_box_announcer.h"
#include "platform/qt/edit_box_commands.h"
#include "platform/qt/edit_box_model.h"
#include "platform/qt/edit_box_view.h"

namespace platform::qt {

class EditBox final : public QWidget {
public:
    explicit EditBox(QWidget* parent = nullptr);
    ~EditBox() override;

    QString text() const { return model_.Text(); }
    // Caret to the end, nothing selected, nothing to undo.
    void setText(const QString& text);
    // Replaces the selection, or inserts at the caret, as a paste does: only
    // the first line of `text`.
    void insert(const QString& text);
    void selectAll();
    // The program's selection, as selectAll, whether or not the box takes input.
    void setSelection(int anchor, int cursor);
    void setFrame(bool frame);
    // Called after every change of the text, whoever made it: a key, the
    // mouse, a paste, assistive technology, an input method, setText.
    void OnTextChanged(std::function<void()> handler) { onTextChanged_ = std::move(handler); }
    bool hasFrame() const { return frame_; }
    bool hasSelectedText() const { return model_.HasSelection(); }
    int cursorPosition() const { return model_.Cursor(); }

    // For assistive technology (EditBoxAccessible): the text, caret and
    // selection; selecting and editing as the keys would (nothing while the
    // box takes no input); where characters are.
    const EditBoxModel& Model() const { return model_; }
    void Select(int anchor, int cursor);
    // Replaces the characters from `start` to `end` by `text` as if it were
    // typed: up to its first line break, without control characters.
    void ReplaceAsTyped(int start, int end, const QString& text);
    // A character's box in widget pixels; empty when it is not shown.
    QRect CharacterRect(int position) const { return view_.CharacterRect(position); }
    // The caret position nearest to a point in widget pixels.
    int PositionAt(const QPoint& point) const { return view_.PositionAt(point.x()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Does what a key or the menu asks; `typed` is the text of a Type.
    void Perform(EditCommand command, bool extend, const QString& typed = {});
    void Copy() const;
    void ClaimPrimarySelection() const;
    // A middle click at `position`: the caret goes there and the primary
    // selection is pasted, as a paste does.
    void PastePrimarySelection(int position);
    // After any change of the text, caret or selection: scroll to the caret,
    // show it, repaint, and tell assistive technology now or, as the focus
    // comes, once Qt has told it of the focus.
    enum class Tell { Now, AfterFocus };
    void Changed(Tell when = Tell::Now);
    void RestartBlink();
    int FrameWidth() const;
    // Sets the view's box: inside the frame, with a margin left and right.
    void PlaceText();

    EditBoxModel model_;
    EditBoxView view_{model_, *this};
    EditBoxAnnouncer announcer_{*this, model_};
    bool frame_ = true;
    bool caretOn_ = false;
    bool dragging_ = false;
    bool menuOpen_ = false;
    QBasicTimer blink_;
    std::function<void()> onTextChanged_;
    unsigned toldRevision_ = 0;  // the model's revision last told of
};

}  // namespace platform::qt
