// What the program says to screen readers on Windows reaches UI Automation's
// notification event: the text converted at the wide API, raised on the
// dialog's window with the provider the system made for it, which is
// released again. A test library stands in for uiautomationcore.dll and keeps
// what it was handed; the system's own (Wine's here) is only called.
#include <gtest/gtest.h>

#include <cstdio>

#include "native_probe.h"
#include "platform/core/control_wrapper.h"
#include "platform/core/dialog_windows.h"
#include "platform/framework/resources.h"
#include "platform/win32/control_peer.h"
#include "platform/win32/dialog_peer.h"
#include "platform/win32/native_announcer.h"
#include "platform/win32/native_dialog.h"
#include "res/resource.h"

namespace {

using platform::win32::DialogPeer;
using platform::win32::NativeAnnouncer;

class AnnouncementTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeAnnouncer::UseLibrary(probe::StandInLibrary());
        ASSERT_TRUE(NativeAnnouncer::Shared().Available());
        probe::ResetStandIn(true);
        const platform::DialogTemplate* dialog = platform::FindDialogTemplate(IDD_WAVE_DIALOG);
        ASSERT_NE(dialog, nullptr);
        hwnd_ = platform::CreateDialogWindow(*dialog, nullptr);
        ASSERT_NE(hwnd_, nullptr);
    }
    void TearDown() override {
        if (hwnd_ != nullptr) {
            platform::DestroyDialogWindow(hwnd_);
        }
        NativeAnnouncer::UseLibrary({});  // the system's again
    }
    void* Native() const { return dynamic_cast<DialogPeer*>(hwnd_)->Native().Window(); }

    HWND hwnd_ = nullptr;
};

TEST_F(AnnouncementTest, TheTextIsRaisedOnTheDialogsWindow) {
    hwnd_->Dialog().Announce("Stop. Reflection coefficient 0.1429, Vmin 0.8571, Vmax 1.1429");
    const probe::Notification n = probe::ReadStandIn();
    EXPECT_EQ(n.calls, 1);
    EXPECT_EQ(n.window, Native());
    EXPECT_EQ(n.text, L"Stop. Reflection coefficient 0.1429, Vmin 0.8571, Vmax 1.1429");
    EXPECT_EQ(n.activity, L"Tarvelo.Announcement");
    EXPECT_EQ(n.kind, 2);        // NotificationKind_ActionCompleted
    EXPECT_EQ(n.processing, 3);  // NotificationProcessing_MostRecent: a later one replaces it
    EXPECT_TRUE(n.ownProvider);
    EXPECT_EQ(n.liveProviders, 0);
}

TEST_F(AnnouncementTest, AControlsGoesThroughItsDialog) {
    CWnd::FromHandle(hwnd_->Dialog().FindControl(IDC_START))->Announce("Start");
    const probe::Notification n = probe::ReadStandIn();
    EXPECT_EQ(n.calls, 1);
    EXPECT_EQ(n.window, Native());
    EXPECT_EQ(n.text, L"Start");
}

TEST_F(AnnouncementTest, SingleByteTextsReachItAsTheirCharacters) {
    platform::ControlWrapper(hwnd_).Announce("ZL 50 \x96 j25 \xB0 \x80");
    EXPECT_EQ(probe::ReadStandIn().text, L"ZL 50 \u2013 j25 \u00B0 \u20AC");
}

TEST_F(AnnouncementTest, EachTextGoesOutAndTheLastIsKept) {
    hwnd_->Dialog().Announce("Start");
    hwnd_->Dialog().Announce("Stop. Reflection coefficient 0.1429, Vmin 0.8571, Vmax 1.1429");
    hwnd_->Dialog().Announce("Accumulate");
    const probe::Notification n = probe::ReadStandIn();
    EXPECT_EQ(n.calls, 3);
    EXPECT_EQ(n.text, L"Accumulate");
    EXPECT_EQ(n.liveProviders, 0);
}

TEST_F(AnnouncementTest, NothingIsRaisedForAnEmptyTextOrWithoutListeners) {
    hwnd_->Dialog().Announce("");
    EXPECT_EQ(probe::ReadStandIn().calls, 0);
    probe::ResetStandIn(false);
    hwnd_->Dialog().Announce("Start");
    const probe::Notification n = probe::ReadStandIn();
    EXPECT_EQ(n.calls, 0);
    EXPECT_EQ(n.liveProviders, 0);
}

// Older Windows lacks the library, or the function in it: nothing goes out,
// and the dialog announces as before once a library is there again.
TEST_F(AnnouncementTest, AMissingLibrarySaysNothingAndBreaksNothing) {
    struct Case {
        const char* what;
        const wchar_t* library;
    };
    for (const Case& c : {Case{"no library", L"C:\\nowhere\\uiautomationcore.dll"},
                          Case{"a library without the functions", L"kernel32.dll"}}) {
        SCOPED_TRACE(c.what);
        NativeAnnouncer lacking(c.library);
        EXPECT_FALSE(lacking.Available());
        EXPECT_FALSE(lacking.Announce(Native(), L"Start"));
        NativeAnnouncer::UseLibrary(c.library);
        EXPECT_FALSE(NativeAnnouncer::Shared().Available());
        probe::ResetStandIn(true);
        hwnd_->Dialog().Announce("Start");
        EXPECT_EQ(probe::ReadStandIn().calls, 0);

        NativeAnnouncer::UseLibrary(probe::StandInLibrary());
        hwnd_->Dialog().Announce("Stop");
        const probe::Notification n = probe::ReadStandIn();
        EXPECT_EQ(n.calls, 1);
        EXPECT_EQ(n.window, Native());
        EXPECT_EQ(n.text, L"Stop");
        EXPECT_EQ(n.liveProviders, 0);
    }
}

// Whether the system's library has the function and a client listens depends
// on the system (Wine 8 here). The dialog's announcement goes to that library
// and to no other; a call that cannot go out says so; and the dialog
// announces as before afterwards.
TEST_F(AnnouncementTest, TheSystemsLibraryIsCalledSafely) {
    NativeAnnouncer::UseLibrary({});
    hwnd_->Dialog().Announce("Stop. Reflection coefficient 0.1429, Vmin 0.8571, Vmax 1.1429");
    EXPECT_EQ(probe::ReadStandIn().calls, 0);
    NativeAnnouncer system;
    const bool raised = system.Announce(Native(), L"Start");
    if (!system.Available()) {
        EXPECT_FALSE(raised);
    }
    std::printf("system UI Automation notification: %s, %s\n",
                system.Available() ? "available" : "missing", raised ? "raised" : "not raised");

    NativeAnnouncer::UseLibrary(probe::StandInLibrary());
    hwnd_->Dialog().Announce("Start");
    const probe::Notification n = probe::ReadStandIn();
    EXPECT_EQ(n.calls, 1);
    EXPECT_EQ(n.window, Native());
    EXPECT_EQ(n.text, L"Start");
    EXPECT_EQ(n.liveProviders, 0);
}

}  // namespace
