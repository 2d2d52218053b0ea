// Runs Tarvelo Lab headless, the way its entry point does, with a script of
// steps playing the person at the keyboard and the mouse.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lab/physics/lab_setup.h"
#include "lab/shell/CLabApp.h"
#include "lab/shell/CLabDlg.h"
#include "platform/core/application.h"
#include "platform/framework/CDC.h"
#include "platform/testing/manual_clock.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "res/lab_resource.h"

using platform::testing::Active;
using platform::testing::Main;
using platform::testing::Script;

class LabTest : public ::testing::Test {
public:
    // Runs the program with this setup until the script's steps are done;
    // returns the exit status.
    static int RunLab(Script& script, const lab::LabSetup& setup = {}) {
        theApp.m_setup = setup;
        s_nAnnouncementsTaken = 0;
        int status = -1;
        script.Run([&] { status = platform::RunApplicationObject(); });
        return status;
    }

    static const CLabDlg& Dialog() { return *dynamic_cast<const CLabDlg*>(AfxGetMainWnd()); }

    // Lets `count` ticks of the 85 ms timer pass.
    static void Ticks(int count) { platform::testing::Clock().Advance(85 * count); }

    // What a screen reader was told since the last call.
    static std::vector<std::string> TakeAnnouncements();
    // A drawn view's name and description, as a screen reader has them.
    static std::string ViewName(int nID);
    static std::string ViewDescription(int nID);
    static bool IsShown(int nID);

    // Whether the client area shows, at `origin`, exactly the pixels that a
    // view drawn whole on a surface of its own makes.
    template <class View>
    static bool ShowsAt(View& view, POINT origin) {
        return ShowsPixels(Drawn(view, View::kSize), origin, View::kSize);
    }

private:
    static inline std::size_t s_nAnnouncementsTaken = 0;

    static std::vector<COLORREF> Drawn(auto& view, SIZE size) {
        return DrawnBy([&view](CDC& dc) { view.Draw(dc, {0, 0}); }, size);
    }
    static std::vector<COLORREF> DrawnBy(const std::function<void(CDC&)>& draw, SIZE size);
    static bool ShowsPixels(const std::vector<COLORREF>& pixels, POINT origin, SIZE size);
};

// A control of the main dialog's text, in UTF-8.
inline std::string TextOf(int nID) {
    std::u8string text;
    LabTest::Dialog().GetDlgItemText(nID, text);
    return std::string(text.begin(), text.end());
}
