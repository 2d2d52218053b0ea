// What a screen reader gets of the readouts and sliders that labels name,
// read as it reads them (oleacc's client functions, a WinEvent hook): each
// is named by its label and holds its value, as a static text or a slider
// with the states and place of the system's own object; a readout's new text is heard as a new
// value, once; and a client still holding one is told when it has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "accessibility_probe.h"
#include "control_dialog.h"
#include "dialog_fixture.h"
#include "input_probe.h"
#include "platform/core/backend_session.h"
#include "platform/testing/settle.h"
#include "res/resource.h"

namespace {

constexpr long kRoleStaticText = 0x29;  // ROLE_SYSTEM_STATICTEXT
constexpr long kRoleSlider = 0x33;      // ROLE_SYSTEM_SLIDER
constexpr unsigned kEventValueChange = 0x800E;
constexpr long kClient = -4;  // OBJID_CLIENT

class LabelledReadoutTest : public DialogFixture {
protected:
    void SetUp() override { Open(IDD_WAVE_DIALOG); }
    void TearDown() override {
        probe::StopRecordingWinEvents();
        DialogFixture::TearDown();
    }
    void Show(int id, const char* text) { hwnd_->Dialog().FindControl(id)->SetText(text); }
    long ValueChanges(const std::vector<probe::WinEvent>& events, int id) const {
        return static_cast<long>(
            std::count(events.begin(), events.end(),
                       probe::WinEvent{kEventValueChange, NativeControl(id), kClient, 0}));
    }
};

TEST_F(LabelledReadoutTest, AReadoutIsNamedByItsLabelAndHoldsItsText) {
    Show(IDC_GAMMA_VALUE, "0.2188");
    void* readout = NativeControl(IDC_GAMMA_VALUE);
    const probe::AccessibleNode node = probe::ReadClientArea(readout).self;
    EXPECT_EQ(node.name, L"Reflection Coefficient");
    EXPECT_EQ(node.value, L"0.2188");
    const probe::AccessibleNode standard = probe::ReadStandardClient(readout);
    EXPECT_EQ(node.role, kRoleStaticText);
    EXPECT_EQ(node.state, standard.state);
    EXPECT_EQ(node.location, standard.location);
}

TEST_F(LabelledReadoutTest, ANewTextIsHeardOnceAndTheSameTextNotAtAll) {
    probe::RecordWinEvents();
    Show(IDC_GAMMA_VALUE, "0.5000");
    std::vector<probe::WinEvent> events =
        probe::WinEventsUntil({kEventValueChange, NativeControl(IDC_GAMMA_VALUE), kClient, 0});
    EXPECT_EQ(ValueChanges(events, IDC_GAMMA_VALUE), 1);

    // The same text again, then another readout's: only the other is heard.
    probe::RecordWinEvents();
    Show(IDC_GAMMA_VALUE, "0.5000");
    Show(IDC_VMIN_VALUE, "0.5000");
    events = probe::WinEventsUntil({kEventValueChange, NativeControl(IDC_VMIN_VALUE), kClient, 0});
    EXPECT_EQ(ValueChanges(events, IDC_GAMMA_VALUE), 0);
    EXPECT_EQ(ValueChanges(events, IDC_VMIN_VALUE), 1);
    EXPECT_EQ(probe::ReadClientArea(NativeControl(IDC_VMIN_VALUE)).self.value, L"0.5000");
}

TEST_F(LabelledReadoutTest, AClientHoldingAReadoutIsToldWhenItHasGone) {
    probe::HeldClientArea held(NativeControl(IDC_GAMMA_VALUE));
    ASSERT_TRUE(held.Held());
    EXPECT_EQ(held.ChildCountResult(), 0);  // S_OK
    Close();
    EXPECT_EQ(held.ChildCountResult(), static_cast<long>(0x800401FD));  // CO_E_OBJNOTCONNECTED
}

TEST(LabelledSliderTest, ASliderIsNamedByItsLabelAndItsPositionFollowsItsKeys) {
    int argc = 1;
    char name[] = "win32_backend_tests";
    char* argv[] = {name, nullptr};
    platform::BackendSession session(argc, argv, platform::SessionOptions{}, nullptr);
    probe::ParkPointer();
    control_dialog::InControlDialog([](control_dialog::ControlDialog& dialog) {
        void* slider = dynamic_cast<platform::win32::ControlPeer*>(
                           dialog.m_hWnd->Dialog().FindControl(control_dialog::IDC_SLIDER))
                           ->Native();
        dialog.Slider().SetRange(0, 20);
        dialog.Slider().SetPos(10);
        platform::testing::Settle();
        probe::AccessibleNode node = probe::ReadClientArea(slider).self;
        EXPECT_EQ(node.name, L"Speed");
        EXPECT_EQ(node.value, L"10");
        const probe::AccessibleNode standard = probe::ReadStandardClient(slider);
        EXPECT_EQ(node.role, kRoleSlider);
        EXPECT_EQ(node.state, standard.state);

        probe::Focus(slider);
        probe::PostKey(slider, VK_RIGHT);
        platform::testing::Settle();
        node = probe::ReadClientArea(slider).self;
        EXPECT_EQ(node.value, L"11");
        EXPECT_EQ(node.name, L"Speed");
    });
}

}  // namespace
