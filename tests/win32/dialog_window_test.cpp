// The program's dialogs as real windows of the Windows backend: every control
// at the pixel place that the dialog units give on Linux too, the labels that
// name controls for assistive technology right before them, the dialog
// manager's tab order, the menu bar, and the single-byte texts at the wide API.
#include <gtest/gtest.h>

#include "animation/CWaveDlg.h"
#include "dialog_fixture.h"
#include "native_probe.h"
#include "platform/core/control_wrapper.h"
#include "platform/core/dialog_units.h"
#include "platform/framework/win_styles.h"
#include "res/resource.h"

namespace {

using DialogWindowTest = DialogFixture;

probe::Rect Expected(const platform::ControlTemplate& c) {
    using platform::DialogUnitsToPixelsX;
    using platform::DialogUnitsToPixelsY;
    const int left = DialogUnitsToPixelsX(c.x);
    const int top = DialogUnitsToPixelsY(c.y);
    return probe::Rect{left, top, left + DialogUnitsToPixelsX(c.cx),
                       top + DialogUnitsToPixelsY(c.cy)};
}

TEST_F(DialogWindowTest, ControlsSitAtTheTemplatesPixelPlaces) {
    Open(IDD_WAVE_DIALOG);
    EXPECT_EQ(probe::ClassName(Native()), L"#32770");
    EXPECT_EQ(probe::ClientRect(Native()), (probe::Rect{0, 0, 491, 475}));
    EXPECT_EQ(hwnd_->ClientSize().cx, 491);
    EXPECT_EQ(hwnd_->ClientSize().cy, 475);
    ASSERT_EQ(hwnd_->Dialog().Controls().size(), dialogTemplate_->controls.size());
    for (std::size_t i = 0; i < dialogTemplate_->controls.size(); ++i) {
        SCOPED_TRACE(std::string(dialogTemplate_->controls[i].text));
        EXPECT_EQ(probe::PlaceInParent(NativeControlAt(i)), Expected(dialogTemplate_->controls[i]));
    }
}

TEST_F(DialogWindowTest, ThePictureTakesItsBitmapsSize) {
    Open(IDD_ABOUTBOX);
    const auto& controls = dialogTemplate_->controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if ((controls[i].style & SS_TYPEMASK) != SS_BITMAP) {
            continue;
        }
        const probe::Rect place = probe::PlaceInParent(NativeControlAt(i));
        EXPECT_EQ(probe::BitmapSize(NativeControlAt(i)), (probe::Rect{0, 0, 324, 40}));
        EXPECT_EQ(place.right - place.left, 324);
        EXPECT_EQ(place.bottom - place.top, 40);
        EXPECT_EQ(place.left, Expected(controls[i]).left);
        EXPECT_EQ(place.top, Expected(controls[i]).top);
    }
}

// The dialog clips its children (WS_CLIPCHILDREN, which the template leaves
// out), so that showing the kept surface never paints over a control: that
// hides nothing of the strips only while no control lies over them.
TEST_F(DialogWindowTest, NoControlLiesOverAStrip) {
    Open(IDD_WAVE_DIALOG);
    const RECT strips = CWaveDlg::StripsBounds();
    for (std::size_t i = 0; i < dialogTemplate_->controls.size(); ++i) {
        SCOPED_TRACE(std::string(dialogTemplate_->controls[i].text));
        const probe::Rect c = probe::PlaceInParent(NativeControlAt(i));
        const bool apart = c.right <= strips.left || c.left >= strips.right ||
                           c.bottom <= strips.top || c.top >= strips.bottom;
        EXPECT_TRUE(apart);
    }
}

// Assistive technology names a control after the label just before it.
TEST_F(DialogWindowTest, EachLabelComesRightBeforeTheControlItNames) {
    Open(IDD_WAVE_DIALOG);
    const struct {
        int id;
        const wchar_t* label;
    } kCases[] = {
        {IDC_LOAD_IMPEDANCE, L"Load Impedance"},
        {IDC_ZL_VALUE, L"ZL"},
        {IDC_GAMMA_VALUE, L"Reflection Coefficient"},
        {IDC_VMIN_VALUE, L"Vmin"},
        {IDC_VMAX_VALUE, L"Vmax"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(probe::Text(probe::PreviousSibling(NativeControl(c.id))), c.label);
    }
}

TEST_F(DialogWindowTest, TabGoesFromStartToTheBoxAndBack) {
    Open(IDD_WAVE_DIALOG);
    void* start = NativeControl(IDC_START);
    void* box = NativeControl(IDC_LOAD_IMPEDANCE);
    EXPECT_EQ(probe::NextTabStop(Native(), start), box);
    EXPECT_EQ(probe::NextTabStop(Native(), box), start);
}

TEST_F(DialogWindowTest, TheMenuBarIsTheTemplates) {
    Open(IDD_WAVE_DIALOG);
    EXPECT_EQ(probe::FirstMenuTitle(Native()), L"&File");
    const std::vector<probe::MenuItem> items = probe::FirstMenu(Native());
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, L"&Accumulate");
    EXPECT_EQ(items[0].id, static_cast<unsigned>(ID_FILE_ACCUMULATE));
    EXPECT_TRUE(items[1].separator);
    EXPECT_EQ(items[2].text, L"About");
    EXPECT_EQ(items[2].id, static_cast<unsigned>(ID_FILE_ABOUT));
    EXPECT_EQ(items[3].text, L"&Quit");
    EXPECT_EQ(items[3].id, static_cast<unsigned>(IDCANCEL));
}

TEST_F(DialogWindowTest, SingleByteTextsReachTheWideApiAndComeBack) {
    Open(IDD_WAVE_DIALOG);
    CWnd* box = CWnd::FromHandle(hwnd_->Dialog().FindControl(IDC_LOAD_IMPEDANCE));
    box->SetWindowText("\xC4nderung \x80 5\xB0");
    EXPECT_EQ(probe::Text(NativeControl(IDC_LOAD_IMPEDANCE)), L"\u00C4nderung \u20AC 5\u00B0");
    std::string text;
    box->GetWindowText(text);
    EXPECT_EQ(text, "\xC4nderung \x80 5\xB0");
    platform::ControlWrapper(hwnd_).SetWindowText("Tarvelo \x96 test");
    EXPECT_EQ(probe::Text(Native()), L"Tarvelo \u2013 test");
    // Unicode texts reach it as they are.
    box->SetWindowText(u8"\u0393 = 1 \u03A9 \u221E");
    EXPECT_EQ(probe::Text(NativeControl(IDC_LOAD_IMPEDANCE)), L"\u0393 = 1 \u03A9 \u221E");
}

}  // namespace
