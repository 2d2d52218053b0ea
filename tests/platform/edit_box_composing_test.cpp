// Text composed with an input method: shown in the box, in place and
// underlined, while it is composed; typed when it is committed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QTest>
#include <QTextCharFormat>

#include "platform/qt/edit_box.h"

namespace {

using platform::qt::EditBox;

// A box of its own, shown and focused, holding `text`.
struct Box {
    explicit Box(const QString& text) {
        box.resize(200, 24);
        box.show();
        box.activateWindow();
        box.setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.setText(text);
    }
    void Compose(const QString& preedit, int cursor = -2) {
        QList<QInputMethodEvent::Attribute> attributes;
        if (cursor != -2) {
            attributes.append({QInputMethodEvent::Cursor, cursor, 1});
        }
        QInputMethodEvent event(preedit, attributes);
        QApplication::sendEvent(&box, &event);
    }
    void Commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&box, &event);
    }
    QImage Picture() { return box.grab().toImage(); }
    int CaretX() { return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x(); }

    EditBox box;
};

// The rows and columns in which two pictures differ.
QRect Difference(const QImage& a, const QImage& b) {
    QRect differ;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                differ |= QRect(x, y, 1, 1);
            }
        }
    }
    return differ;
}

TEST(EditBoxComposing, ShowsTheTextInPlaceUnderlinedAndKeepsItOutOfTheBox) {
    Box typed(QStringLiteral("12WW"));
    const QImage committed = typed.Picture();

    Box composing(QStringLiteral("12"));
    const QImage before = composing.Picture();
    composing.Compose(QStringLiteral("WW"));
    const QImage shown = composing.Picture();
    EXPECT_EQ(composing.box.text(), QStringLiteral("12"));

    // As if typed, but for an underline: a band a couple of rows high under
    // the composed characters, right of "12".
    const QRect underline = Difference(shown, committed);
    ASSERT_FALSE(underline.isEmpty());
    EXPECT_LE(underline.height(), 2);
    const QRect added = Difference(shown, before);
    EXPECT_GT(added.width(), underline.width() / 2);
    EXPECT_GE(underline.left(), added.left());

    // Dropped: the box is as before, text and picture.
    composing.Compose({});
    EXPECT_EQ(composing.box.text(), QStringLiteral("12"));
    EXPECT_TRUE(Difference(composing.Picture(), before).isEmpty());
}

TEST(EditBoxComposing, CommittedTextIsTypedAtTheCaret) {
    Box box(QStringLiteral("12"));
    box.box.Select(1, 1);
    box.Compose(QStringLiteral("ab"));
    box.Commit(QStringLiteral("ab"));
    EXPECT_EQ(box.box.text(), QStringLiteral("1ab2"));
    EXPECT_EQ(box.box.cursorPosition(), 3);
}

TEST(EditBoxComposing, TheCaretMovesWithinTheComposedText) {
    Box box(QStringLiteral("12"));
    const int atEnd = box.CaretX();
    box.Compose(QStringLiteral("WWW"), 0);
    EXPECT_EQ(box.CaretX(), atEnd);
    box.Compose(QStringLiteral("WWW"), 2);
    const int inside = box.CaretX();
    EXPECT_GT(inside, atEnd);
    box.Compose(QStringLiteral("WWW"), 3);
    EXPECT_GT(box.CaretX(), inside);
}

TEST(EditBoxComposing, ComposingOverASelectionTakesItsPlace) {
    Box box(QStringLiteral("hello"));
    box.box.selectAll();
    box.Compose(QStringLiteral("x"));
    EXPECT_EQ(box.box.text(), QString());
    box.Commit(QStringLiteral("xy"));
    EXPECT_EQ(box.box.text(), QStringLiteral("xy"));
}

TEST(EditBoxComposing, LeavingTheBoxDropsWhatWasNotCommitted) {
    Box box(QStringLiteral("12"));
    const QImage before = box.Picture();
    box.Compose(QStringLiteral("WW"));
    box.box.clearFocus();
    EXPECT_EQ(box.box.text(), QStringLiteral("12"));
    // Without the focus there is no caret, and no composed text either.
    box.box.setFocus();
    EXPECT_TRUE(Difference(box.Picture(), before).isEmpty());
}

}  // namespace
