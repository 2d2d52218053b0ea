// The mouse in a dialog's client area: presses, moves and releases in client
// pixels, over the surface and the labels on it but not over the controls
// that take the mouse; outside the client area only while the dialog has
// the capture.
#include <gtest/gtest.h>

#include <algorithm>

#include "control_dialog.h"
#include "platform/testing/window_driver.h"

namespace {

using namespace control_dialog;
using platform::testing::Active;
using Log = std::vector<std::string>;

// The log with a move to where the mouse already was left out: a window
// system may report the same place again (as an X server does after a grab).
Log Moves(Log log) {
    log.erase(std::unique(log.begin(), log.end(),
                          [](const std::string& a, const std::string& b) {
                              return a == b && a.rfind("move ", 0) == 0;
                          }),
              log.end());
    return log;
}

TEST(ClientMouse, TheClientAreaHearsTheButtonAndTheMovesWhereTheyAre) {
    InControlDialog([](ControlDialog& dialog) {
        Active().MoveMouse(kOnLabel);
        dialog.TakeLog();
        Active().PressMouse(kOnLabel);  // a label lets the mouse through
        Active().MoveMouse({kOnLabel.x + 30, kOnLabel.y + 5});
        Active().ReleaseMouse({kOnLabel.x + 30, kOnLabel.y + 5});
        Active().MoveMouse({290, 220});
        EXPECT_EQ(Moves(dialog.TakeLog()),
                  (Log{"down 1 20,202", "move 1 50,207", "up 0 50,207", "move 0 290,220"}));
        Active().ClickClient(kOnButton);  // the button's own
        EXPECT_EQ(dialog.TakeLog(), Log{"ok"});
    });
}

TEST(ClientMouse, WithoutTheCaptureTheMouseOutsideIsNotHeard) {
    InControlDialog([](ControlDialog& dialog) {
        Active().MoveMouse({40, 200});
        dialog.TakeLog();
        Active().PressMouse({40, 200});
        Active().MoveMouse({-12, 200});
        Active().ReleaseMouse({-12, 200});
        EXPECT_EQ(dialog.TakeLog(), Log{"down 1 40,200"});
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        Active().ReleaseMouse({40, 200});  // the button went up outside
        dialog.TakeLog();
    });
}

TEST(ClientMouse, TheCaptureKeepsTheDragComingOutsideUntilItIsReleased) {
    InControlDialog([](ControlDialog& dialog) {
        dialog.captureOnPress = true;
        Active().MoveMouse({40, 200});
        dialog.TakeLog();
        Active().PressMouse({40, 200});
        EXPECT_EQ(CWnd::GetCapture(), &dialog);
        Active().MoveMouse({-12, -30});
        Active().MoveMouse({400, 300});
        Active().ReleaseMouse({400, 300});
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        Active().MoveMouse({-12, -30});
        EXPECT_EQ(Moves(dialog.TakeLog()), (Log{"down 1 40,200", "move 1 -12,-30", "move 1 400,300",
                                                "up 0 400,300", "capture lost"}));
    });
}

}  // namespace
