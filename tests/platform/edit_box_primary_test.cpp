// The primary selection of an X desktop: selecting text in the box offers it
// to other programs, and a middle click pastes what is offered. Runs in a real
// X session (tests/e2e/run_in_x_session.sh), where Qt's clipboard has a
// selection mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "platform/qt/edit_box.h"

namespace {

using platform::qt::EditBox;

QString Primary() {
    return QGuiApplication::clipboard()->text(QClipboard::Selection);
}

void Offer(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}

class EditBoxPrimary : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection())
            << "needs a desktop with a primary selection (X11)";
        box.resize(300, 24);
        box.show();
        box.activateWindow();
        box.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        box.setText(QStringLiteral("hello big world"));
        Offer(QStringLiteral("-"));
    }
    // The middle of the box's text between two character positions.
    QPoint At(int position) const {
        return box.CharacterRect(position).center() -
               QPoint(box.CharacterRect(position).width() / 2, 0);
    }

    EditBox box;
};

TEST_F(EditBoxPrimary, SelectingWithTheKeysOffersTheSelection) {
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(Primary(), QStringLiteral("world"));
    QTest::keyClick(&box, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(Primary(), QStringLiteral("hello big world"));
    QTest::keyClick(&box, Qt::Key_Right);  // moving the caret offers nothing new
    EXPECT_EQ(Primary(), QStringLiteral("hello big world"));
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Primary(), QStringLiteral("h"));
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Primary(), QStringLiteral("hello big world"));
}

TEST_F(EditBoxPrimary, SelectingWithTheMouseOffersTheSelection) {
    QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, At(7));
    EXPECT_EQ(Primary(), QStringLiteral("big"));
    // A drag offers what it selected once the button is up.
    Offer(QStringLiteral("-"));
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, At(0));
    QTest::mouseMove(&box, At(5));
    EXPECT_EQ(Primary(), QStringLiteral("-"));
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, At(5));
    EXPECT_EQ(Primary(), QStringLiteral("hello"));
    // A plain click selects nothing and leaves the offer alone.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, At(3));
    EXPECT_EQ(Primary(), QStringLiteral("hello"));
    EXPECT_EQ(box.text(), QStringLiteral("hello big world"));
}

TEST_F(EditBoxPrimary, AMiddleClickPastesTheOfferWhereItClicks) {
    Offer(QStringLiteral("very\nsecond line"));
    QTest::mouseClick(&box, Qt::MiddleButton, Qt::NoModifier, At(6));
    EXPECT_EQ(box.text(), QStringLiteral("hello verybig world"));
    EXPECT_EQ(box.cursorPosition(), 10);
    // The box's own selection pasted into itself, the selection left as it was.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::mouseClick(&box, Qt::MiddleButton, Qt::NoModifier, At(0));
    EXPECT_EQ(box.text(), QStringLiteral("worldhello verybig world"));
    // One undo takes the paste back.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("hello verybig world"));
}

}  // namespace
