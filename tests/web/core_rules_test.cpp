// The framework's portable core as the browser build compiles it, run under
// Node with a window of the test's own (no page): a paint comes before the
// next timer, and a paint context erases and shows only the invalid area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/dialog_peer.h"
#include "platform/core/message_pump.h"
#include "platform/framework/CPaintDC.h"
#include "platform/framework/CWnd.h"
#include "platform/testing/manual_clock.h"

namespace {

using platform::ClientSurface;
using platform::MessagePump;

constexpr COLORREF kFace = RGB(192, 192, 192);

// A top-level window with a kept client area and nothing else.
class BarePeer : public platform::DialogPeer {
public:
    BarePeer() : DialogPeer(platform::DialogLayout{}, nullptr) {
        Surface().SetPresenter([this](const std::vector<RECT>& areas) {
            presented.insert(presented.end(), areas.begin(), areas.end());
        });
        Surface().Resize(40, 30);
        Surface().Validate();  // as if shown and painted once
        presented.clear();
    }
    std::string Text() const override { return {}; }
    void SetText(std::string_view) override {}
    bool IsEnabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool IsShown() const override { return true; }
    void Show(int) override {}
    void SetFocus() override {}
    bool HasFocus() const override { return false; }
    bool IsIconic() const override { return false; }
    void Center() override {}

    std::vector<RECT> presented;

private:
    void ShowIcon(HICON, bool) override {}
};

class Recorder : public CWnd {
public:
    static const MessageMap* GetThisMessageMap() {
        static constexpr MessageMapEntry kEntries[] = {
            OnWmPaint<&Recorder::OnPaint>(),
            OnWmTimer<&Recorder::OnTimer>(),
        };
        static constexpr MessageMap kMap{&CWnd::GetThisMessageMap, kEntries};
        return &kMap;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    void Bind(HWND hwnd) { Attach(hwnd); }
    void Unbind() { Detach(); }

    void OnPaint() {
        CPaintDC dc(this);
        log.push_back("paint");
    }
    void OnTimer(UINT id) {
        log.push_back("timer " + std::to_string(id));
        InvalidateRect(nullptr, FALSE);  // as a tick that draws
    }

    std::vector<std::string> log;
};

class CoreRules : public ::testing::Test {
protected:
    void SetUp() override {
        pump_.SetClock(&clock_);
        window_.Bind(&peer_);
        pump_.AddTopLevel(&peer_);
    }
    void TearDown() override {
        pump_.SetIdleHandler(nullptr);
        pump_.RemoveWindow(&peer_);
        window_.Unbind();
        pump_.SetClock(nullptr);
    }

    MessagePump& pump_ = MessagePump::Instance();
    platform::testing::ManualClock clock_;
    BarePeer peer_;
    Recorder window_;
};

TEST_F(CoreRules, APaintComesBeforeTheNextTimer) {
    // Two timers fall due together; the first one's tick invalidates, so its
    // paint must come before the second timer.
    window_.SetTimer(1, 85, nullptr);
    window_.SetTimer(2, 85, nullptr);
    pump_.SetIdleHandler([this] {
        clock_.Pass(85);
        return true;
    });
    pump_.RunUntil([this] { return window_.log.size() >= 4; });
    const std::vector<std::string> expected = {"timer 1", "paint", "timer 2", "paint"};
    EXPECT_EQ(window_.log, expected);
}

TEST_F(CoreRules, APaintErasesAndShowsOnlyTheInvalidArea) {
    platform::Surface& pixels = peer_.Surface().Pixels();
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            pixels.Set(x, y, 0xFF102030u);
        }
    }
    const RECT area{5, 6, 15, 10};
    window_.InvalidateRect(&area, TRUE);
    window_.UpdateWindow();
    EXPECT_EQ(window_.log, std::vector<std::string>{"paint"});
    EXPECT_EQ(pixels.At(5, 6), platform::ToPixel(kFace));
    EXPECT_EQ(pixels.At(14, 9), platform::ToPixel(kFace));
    EXPECT_EQ(pixels.At(15, 9), 0xFF102030u);
    EXPECT_EQ(pixels.At(4, 6), 0xFF102030u);
    ASSERT_EQ(peer_.presented.size(), 1u);
    EXPECT_EQ(peer_.presented[0].left, 5);
    EXPECT_EQ(peer_.presented[0].top, 6);
    EXPECT_EQ(peer_.presented[0].right, 15);
    EXPECT_EQ(peer_.presented[0].bottom, 10);
}

}  // namespace
