// What an edit box shows of its text, and where: the first character shown,
// and the layout of a window of text from there, just long enough to fill the
// box. Only that window, or one as long before the caret, is ever shaped or
// measured, so nothing here costs more for a longer text.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>

class QPainter;
class QWidget;

namespace platform::qt {

class EditBoxModel;

class EditBoxView {
public:
    // Draws with the widget's font and palette, on the widget's screen.
    EditBoxView(const EditBoxModel& model, const QWidget& widget);
    ~EditBoxView();
    EditBoxView(const EditBoxView&) = delete;
    EditBoxView& operator=(const EditBoxView&) = delete;

    // Text being composed with an input method, shown at the caret as part
    // of the line, in the input method's formats (underlined without any);
    // `cursor` is the caret within it, -1 for none. An empty text ends it.
    void SetPreedit(const QString& text, int cursor,
                    const QList<QTextLayout::FormatRange>& formats);
    const QString& Preedit() const { return preedit_; }

    // Where the text goes in the widget, set again whenever the size, the
    // frame or the font changes.
    void SetBox(const QRect& box);
    const QRect& Box() const { return box_; }

    // Scrolls, if need be, to bring the caret into view: back past the left
    // edge it shows a third of the box of what precedes (all of the box at
    // the end of the text); past the right edge it puts the caret at two
    // thirds of the box. A text that fits shows whole.
    void ScrollToCaret();
    // A drag past an edge scrolls one character at a time; each returns the
    // caret position at that edge, or nothing when there is no further to go.
    std::optional<int> ScrollLeft();
    std::optional<int> ScrollRight();

    // The caret position nearest to x (in widget pixels) among those shown;
    // with `onCharacter`, the start of the character under x instead.
    int PositionAt(int x, bool onCharacter = false) const;
    // The caret, in widget pixels; outside the box when not shown.
    QRect CaretRect() const;
    // Where the character at `position` is drawn, in widget pixels; empty
    // when it is not among those laid out.
    QRect CharacterRect(int position) const;
    // Draws the text shown, and the selection when `withSelection`.
    void Draw(QPainter& painter, bool withSelection) const;

private:
    // How many characters the view lays out: enough to fill its width with
    // anything but zero-width characters.
    int WindowLength() const;
    // Lays out `length` characters from `start`, with the text being
    // composed when asked and the caret among them.
    std::unique_ptr<QTextLayout> LayOut(int start, int length, bool withPreedit = false) const;
    // Where a text position lies in the shown layout, which holds the text
    // being composed after the caret; and back.
    int LayoutIndex(int position) const;
    int PositionOfIndex(int index) const;
    bool PreeditShown() const;
    int XOfIndex(int index) const;
    // The laid-out text from the first shown character on, kept until the
    // text, the scroll or the box changes.
    const QTextLayout& Shown() const;
    // A position's x within the box; -1 before the shown part, and a large
    // number after the laid-out window.
    int XOf(int position) const;
    // The first character from which the text up to `position` takes at
    // most `room` pixels.
    int StartShowing(int position, int room) const;
    int TextTop() const;

    const EditBoxModel& model_;
    const QWidget& widget_;
    QRect box_;
    int first_ = 0;  // the first character shown
    mutable std::unique_ptr<QTextLayout> shown_;
    mutable int shownFirst_ = 0;
    mutable int shownLength_ = 0;
    mutable unsigned shownRevision_ = 0;
    QString preedit_;
    int preeditCursor_ = -1;
    QList<QTextLayout::FormatRange> preeditFormats_;
};

}  // namespace platform::qt
