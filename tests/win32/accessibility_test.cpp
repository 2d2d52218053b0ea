// What a screen reader gets of a dialog through Active Accessibility, read as
// one reads it (oleacc's client functions, a WinEvent hook): the regions the
// program draws are graphics after the controls in the client area, with
// their names, descriptions and places on the screen; a change is heard; a
// point finds them, or the control over them; a message box is an alert
// with its text, announced as it opens; and a dialog with neither keeps the
// system's own object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "accessibility_probe.h"
#include "dialog_fixture.h"
#include "native_probe.h"
#include "platform/backend/backend.h"
#include "platform/core/control_wrapper.h"
#include "platform/core/message_box.h"
#include "platform/core/message_pump.h"
#include "platform/core/steady_clock.h"
#include "platform/core/unsupported.h"
#include "platform/win32/dialog_peer.h"
#include "platform/win32/event_source.h"
#include "res/resource.h"

namespace {

using platform::win32::DialogPeer;

// The accessibility constants a client sees, as documented.
constexpr long kRoleGraphic = 0x28;  // ROLE_SYSTEM_GRAPHIC
constexpr long kRoleAlert = 0x08;    // ROLE_SYSTEM_ALERT
constexpr long kStateReadOnly = 0x40;
constexpr unsigned kEventCreate = 0x8000;
constexpr unsigned kEventNameChange = 0x800C;
constexpr unsigned kEventDescriptionChange = 0x800D;
constexpr unsigned kEventLocationChange = 0x800B;
constexpr unsigned kEventAlert = 0x0002;  // EVENT_SYSTEM_ALERT
constexpr long kClient = -4;              // OBJID_CLIENT

struct Strip {
    int id;
    RECT rect;
    const char* name;
    const char* description;
};
// As the main dialog has them, with a Windows-1252 sign in one.
const Strip kStrips[] = {
    {1, {24, 49, 426, 151}, "V+ incident wave", "Running: amplitude 1"},
    {2, {24, 174, 426, 276}, "V- reflected wave", "Running: amplitude \xB1 0.2188"},
    {3, {24, 299, 426, 401}, "(V+) + (V-) total", "Running: between 0.7813 and 1.2188"},
};

class AccessibilityTest : public DialogFixture {
protected:
    void OpenWithStrips() {
        Open(IDD_WAVE_DIALOG);
        for (const Strip& strip : kStrips) {
            SetStrip(strip.id, strip.rect, strip.name, strip.description);
        }
    }
    // As the program sets a strip, with its single-byte texts.
    void SetStrip(int id, const RECT& rect, const char* name, const char* description) {
        platform::ControlWrapper(hwnd_).SetAccessibleRegion(static_cast<UINT>(id), &rect, name,
                                                            description);
    }
    void TearDown() override {
        probe::StopRecordingWinEvents();
        DialogFixture::TearDown();
    }
    long Controls() const { return static_cast<long>(dialogTemplate_->controls.size()); }
    // Where a control is on the screen.
    probe::Rect ControlOnScreen(void* control) const {
        const probe::Rect place = probe::PlaceInParent(control);
        const probe::Rect origin = probe::ClientOnScreen(Native());
        return probe::Rect{origin.left + place.left, origin.top + place.top,
                           origin.left + place.right, origin.top + place.bottom};
    }
    // Where a strip's pixels are on the screen at `scale`.
    probe::Rect OnScreen(const RECT& r, int scale) const {
        const probe::Rect origin = probe::ClientOnScreen(Native());
        return probe::Rect{origin.left + r.left * scale, origin.top + r.top * scale,
                           origin.left + r.right * scale, origin.top + r.bottom * scale};
    }
};

// The backend says it shows the strips and alerts, and a program that uses
// them hears of nothing missing.
TEST_F(AccessibilityTest, TheStripsAndTheAlertAreDeclaredAndNotReportedMissing) {
    const platform::Capabilities supported = platform::TheBackend().Supports();
    EXPECT_TRUE(supported.Has(platform::Capability::DrawnRegions));
    EXPECT_TRUE(supported.Has(platform::Capability::Alerts));
    std::vector<platform::Capability> reported;
    platform::SetUnsupportedReporter(
        [&](platform::Capability capability) { reported.push_back(capability); });
    OpenWithStrips();
    hwnd_->Dialog().SetAlert();
    platform::SetUnsupportedReporter(nullptr);
    EXPECT_TRUE(reported.empty());
}

TEST_F(AccessibilityTest, TheStripsAreGraphicsAfterTheControls) {
    OpenWithStrips();
    const probe::ClientArea area = probe::ReadClientArea(Native());
    ASSERT_TRUE(area.found);
    EXPECT_NE(area.self.role, kRoleAlert);
    ASSERT_EQ(area.children.size(), static_cast<std::size_t>(Controls() + 3));
    // The controls first, in their order, each the system's object of its
    // window.
    const std::vector<void*> controls = probe::Children(Native());
    ASSERT_EQ(controls.size(), static_cast<std::size_t>(Controls()));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(probe::Text(controls[i]));
        EXPECT_TRUE(area.children[i].object);
        EXPECT_EQ(area.children[i], probe::ReadWindowObject(controls[i]));
    }
    const wchar_t* const kDescriptions[] = {L"Running: amplitude 1",
                                            L"Running: amplitude \u00B1 0.2188",
                                            L"Running: between 0.7813 and 1.2188"};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(kStrips[i].name);
        const probe::AccessibleNode& strip =
            area.children[static_cast<std::size_t>(Controls()) + i];
        EXPECT_FALSE(strip.object);
        EXPECT_EQ(strip.childId, Controls() + 1 + static_cast<long>(i));
        EXPECT_EQ(strip.role, kRoleGraphic);
        EXPECT_EQ(strip.name,
                  std::wstring(kStrips[i].name, kStrips[i].name + std::strlen(kStrips[i].name)));
        EXPECT_EQ(strip.description, kDescriptions[i]);
        EXPECT_EQ(strip.location, OnScreen(kStrips[i].rect, 1));
        EXPECT_TRUE(strip.state & kStateReadOnly);
    }
}

// Texts come across as UTF-8 and reach a client as UTF-16, a character
// beyond the Basic Multilingual Plane as its surrogate pair.
TEST_F(AccessibilityTest, AStripsUnicodeTextsReachAClientWhole) {
    Open(IDD_WAVE_DIALOG);
    const RECT rect = kStrips[0].rect;
    platform::ControlWrapper(hwnd_).SetAccessibleRegion(
        1, &rect, u8"\u0393 at the load", u8"\u03BB/4, \u03A9, \u221E, 90\u00B0, \U0001D70F");
    const probe::ClientArea area = probe::ReadClientArea(Native());
    ASSERT_TRUE(area.found);
    ASSERT_FALSE(area.children.empty());
    EXPECT_EQ(area.children.back().name, L"\u0393 at the load");
    EXPECT_EQ(area.children.back().description, L"\u03BB/4, \u03A9, \u221E, 90\u00B0, \U0001D70F");
}

TEST_F(AccessibilityTest, ANewStripAndEachChangeAreHeard) {
    Open(IDD_WAVE_DIALOG);
    const long first = Controls() + 1;
    probe::RecordWinEvents();
    SetStrip(1, kStrips[0].rect, kStrips[0].name, kStrips[0].description);
    std::vector<probe::WinEvent> events =
        probe::WinEventsUntil({kEventCreate, Native(), kClient, first});
    EXPECT_NE(std::find(events.begin(), events.end(),
                        probe::WinEvent{kEventCreate, Native(), kClient, first}),
              events.end());

    // A new description alone: heard as that, and nothing else of the strip's.
    probe::RecordWinEvents();
    SetStrip(1, kStrips[0].rect, kStrips[0].name, "Stopped");
    events = probe::WinEventsUntil({kEventDescriptionChange, Native(), kClient, first});
    const auto ofTheStrip = [&](unsigned event) {
        return std::count(events.begin(), events.end(),
                          probe::WinEvent{event, Native(), kClient, first});
    };
    EXPECT_EQ(ofTheStrip(kEventDescriptionChange), 1);
    EXPECT_EQ(ofTheStrip(kEventNameChange), 0);  // it would have come first
    EXPECT_EQ(probe::ReadClientArea(Native()).children.back().description, L"Stopped");

    probe::RecordWinEvents();
    SetStrip(1, RECT{20, 40, 200, 100}, "Renamed", "Stopped");
    events = probe::WinEventsUntil({kEventLocationChange, Native(), kClient, first});
    EXPECT_EQ(ofTheStrip(kEventNameChange), 1);
    EXPECT_EQ(ofTheStrip(kEventDescriptionChange), 0);
    EXPECT_EQ(ofTheStrip(kEventLocationChange), 1);
    const probe::AccessibleNode strip = probe::ReadClientArea(Native()).children.back();
    EXPECT_EQ(strip.name, L"Renamed");
    EXPECT_EQ(strip.location, OnScreen(RECT{20, 40, 200, 100}, 1));
}

TEST_F(AccessibilityTest, APointFindsAStripOrTheControlOverIt) {
    OpenWithStrips();
    const probe::Rect strip = OnScreen(kStrips[1].rect, 1);
    const probe::AccessibleNode found =
        probe::HitTest(Native(), (strip.left + strip.right) / 2, (strip.top + strip.bottom) / 2);
    EXPECT_FALSE(found.object);
    EXPECT_EQ(found.childId, Controls() + 2);
    EXPECT_EQ(found.name, L"V- reflected wave");

    void* start = NativeControl(IDC_START);
    const probe::Rect place = ControlOnScreen(start);
    const probe::AccessibleNode button =
        probe::HitTest(Native(), (place.left + place.right) / 2, (place.top + place.bottom) / 2);
    EXPECT_TRUE(button.object);
    EXPECT_EQ(button, probe::ReadWindowObject(start));

    // Right of the strips, under no label: the client area itself.
    const probe::Rect origin = probe::ClientOnScreen(Native());
    const probe::AccessibleNode nothing =
        probe::HitTest(Native(), origin.left + 480, origin.top + 200);
    EXPECT_FALSE(nothing.object);
    EXPECT_EQ(nothing.childId, 0);
}

TEST_F(AccessibilityTest, AtTwiceTheScaleTheStripsAreWhereTheScreenShowsThem) {
    OpenWithStrips();
    probe::ChangeDpi(Native(), 96, 192);
    const probe::ClientArea area = probe::ReadClientArea(Native());
    ASSERT_EQ(area.children.size(), static_cast<std::size_t>(Controls() + 3));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(area.children[static_cast<std::size_t>(Controls()) + i].location,
                  OnScreen(kStrips[i].rect, 2));
    }
}

TEST_F(AccessibilityTest, ADialogWithNothingToAddKeepsTheSystemsObject) {
    Open(IDD_ABOUTBOX);
    EXPECT_EQ(probe::GetObjectAnswer(Native()), 0);
}

TEST_F(AccessibilityTest, AClientHoldingTheObjectIsToldWhenTheDialogHasGone) {
    OpenWithStrips();
    probe::HeldClientArea held(Native());
    ASSERT_TRUE(held.Held());
    EXPECT_EQ(held.ChildCountResult(), 0);  // S_OK
    Close();
    EXPECT_EQ(held.ChildCountResult(), static_cast<long>(0x800401FD));  // CO_E_OBJNOTCONNECTED
}

// The program's own message box, run in its modal loop on the real event
// source: as it opens it is announced as an alert, which a client reads as
// one, named by its caption and described by its text.
TEST_F(AccessibilityTest, AMessageBoxIsAnAlertWithItsText) {
    platform::win32::EventSource source;
    platform::SteadyClock clock;
    platform::MessagePump& pump = platform::MessagePump::Instance();
    pump.SetEventSource(&source);
    pump.SetClock(&clock);
    probe::RecordWinEvents();
    void* box = nullptr;
    std::vector<probe::WinEvent> events;
    probe::ClientArea area;
    pump.SetIdleHandler([&] {
        if (box != nullptr || pump.ModalDialogs().empty()) {
            return false;
        }
        box = dynamic_cast<DialogPeer*>(pump.ModalDialogs().back())->Native().Window();
        events = probe::WinEventsUntil({kEventAlert, box, kClient, 0});
        area = probe::ReadClientArea(box);
        for (void* child : probe::Children(box)) {
            if (probe::ClassName(child) == L"Button") {
                probe::Click(child);  // OK
            }
        }
        return true;
    });
    platform::ShowMessageBox(nullptr, "Failed to launch help.", "Tarvelo");
    pump.SetIdleHandler(nullptr);
    pump.SetEventSource(nullptr);
    pump.SetClock(nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(
        std::count(events.begin(), events.end(), probe::WinEvent{kEventAlert, box, kClient, 0}), 1);
    ASSERT_TRUE(area.found);
    EXPECT_EQ(area.self.role, kRoleAlert);
    EXPECT_EQ(area.self.name, L"Tarvelo");
    EXPECT_EQ(area.self.description, L"Failed to launch help.");
}

}  // namespace
