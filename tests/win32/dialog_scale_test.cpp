// A dialog moved to a screen of another scale (WM_DPICHANGED): the controls
// are handed the new font while the old one still exists, the About box's
// picture and the caption's icons are made again at the new scale, every
// pixel a sharp square; and an icon's mask says what its alpha says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "native_probe.h"
#include "platform/core/dialog_units.h"
#include "platform/core/icon.h"
#include "platform/framework/win_styles.h"
#include "res/resource.h"

namespace {

class DialogScaleTest : public DialogFixture {
protected:
    void TearDown() override {
        probe::StopWatchingFontHandOvers();
        DialogFixture::TearDown();
    }
};

// Whether each pixel of the program's icon is wholly transparent, as the
// caption's icon at `scale` has it: each pixel a scale x scale square.
std::vector<bool> Transparency(HICON icon, int scale) {
    const platform::PixelImage& image = icon->Image();
    std::vector<bool> transparent;
    for (int y = 0; y < image.height * scale; ++y) {
        for (int x = 0; x < image.width * scale; ++x) {
            const std::uint32_t pixel =
                image.pixels[static_cast<std::size_t>(y / scale) * image.width + x / scale];
            transparent.push_back((pixel >> 24) == 0);
        }
    }
    return transparent;
}

// A picture with a hole in it: transparent where x + y is a multiple of 3,
// and in every pixel of its first row; opaque colours elsewhere.
platform::Icon HoledIcon() {
    platform::PixelImage image;
    image.width = 32;
    image.height = 32;
    image.bitCount = 32;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool hole = y == 0 || (x + y) % 3 == 0;
            image.pixels.push_back(hole ? 0u : 0xFF000000u | static_cast<std::uint32_t>(x * 8 + y));
        }
    }
    return platform::Icon(image);
}

TEST_F(DialogScaleTest, TheIconsMaskIsWhereItsPixelsAreTransparent) {
    Open(IDD_WAVE_DIALOG);
    platform::Icon holed = HoledIcon();
    // The program's own icon is opaque throughout: a mask with no hole.
    HICON program = platform::LoadIconResource(IDR_MAINFRAME);
    ASSERT_NE(program, nullptr);
    for (HICON icon : {static_cast<HICON>(&holed), program}) {
        const std::vector<bool> expected = Transparency(icon, 1);
        hwnd_->Dialog().SetIcon(icon, true);
        hwnd_->Dialog().SetIcon(icon, false);
        for (bool big : {true, false}) {
            SCOPED_TRACE(std::string(icon == program ? "program's, " : "holed, ") +
                         (big ? "big" : "small"));
            const probe::IconPicture shown = probe::IconOf(Native(), big);
            EXPECT_EQ(shown.width, 32);
            EXPECT_EQ(shown.height, 32);
            EXPECT_EQ(shown.transparent, expected);
        }
    }
    hwnd_->Dialog().SetIcon(nullptr, true);
    hwnd_->Dialog().SetIcon(nullptr, false);
}

TEST_F(DialogScaleTest, AtANewScaleTheControlsHaveTheirFontUntilTheyGetTheNewOne) {
    Open(IDD_WAVE_DIALOG);
    std::vector<void*> windows = probe::Children(Native());
    ASSERT_EQ(windows.size(), dialogTemplate_->controls.size());
    windows.push_back(Native());
    probe::WatchFontHandOvers(windows);
    probe::ChangeDpi(Native(), 96, 192);
    const probe::HandOvers handOvers = probe::StopWatchingFontHandOvers();
    EXPECT_EQ(handOvers.count, static_cast<int>(windows.size()));
    EXPECT_EQ(handOvers.unhealthy, 0);
    // The dialog draws no text of its own: the fonts that matter are the
    // controls'.
    windows.pop_back();
    for (void* window : windows) {
        const probe::Font font = probe::FontOf(window);
        EXPECT_TRUE(font.live);
        EXPECT_EQ(font.height, -21);  // 8 points at 192 dpi
    }
}

TEST_F(DialogScaleTest, AtANewScaleTheAboutPictureIsMadeAgain) {
    Open(IDD_ABOUTBOX);
    probe::ChangeDpi(Native(), 96, 192);
    const auto& controls = dialogTemplate_->controls;
    int pictures = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if ((controls[i].style & SS_TYPEMASK) != SS_BITMAP) {
            continue;
        }
        ++pictures;
        void* picture = NativeControlAt(i);
        EXPECT_EQ(probe::BitmapSize(picture), (probe::Rect{0, 0, 648, 80}));
        const probe::Rect place = probe::PlaceInParent(picture);
        EXPECT_EQ(place.left, 2 * platform::DialogUnitsToPixelsX(controls[i].x));
        EXPECT_EQ(place.top, 2 * platform::DialogUnitsToPixelsY(controls[i].y));
        EXPECT_EQ(place.right - place.left, 648);
        EXPECT_EQ(place.bottom - place.top, 80);
    }
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(probe::ClientRect(Native()),
              (probe::Rect{0, 0, 2 * platform::DialogUnitsToPixelsX(dialogTemplate_->cx),
                           2 * platform::DialogUnitsToPixelsY(dialogTemplate_->cy)}));
}

TEST_F(DialogScaleTest, AtANewScaleTheIconsAreMadeAgainAndTheOldOnesGo) {
    Open(IDD_WAVE_DIALOG);
    platform::Icon holed = HoledIcon();
    HICON icon = &holed;
    hwnd_->Dialog().SetIcon(icon, true);
    hwnd_->Dialog().SetIcon(icon, false);
    void* oldBig = probe::IconHandle(Native(), true);
    void* oldSmall = probe::IconHandle(Native(), false);
    probe::ChangeDpi(Native(), 96, 192);
    void* big = probe::IconHandle(Native(), true);
    void* small = probe::IconHandle(Native(), false);
    for (bool which : {true, false}) {
        SCOPED_TRACE(which ? "big" : "small");
        const probe::IconPicture shown = probe::IconOf(Native(), which);
        EXPECT_EQ(shown.width, 64);
        EXPECT_EQ(shown.height, 64);
        EXPECT_EQ(shown.transparent, Transparency(icon, 2));
    }
    // Destroyed, unless a new one has taken the handle over.
    for (void* old : {oldBig, oldSmall}) {
        EXPECT_TRUE(!probe::IsLiveIcon(old) || old == big || old == small);
    }
    hwnd_->Dialog().SetIcon(nullptr, true);
    hwnd_->Dialog().SetIcon(nullptr, false);
}

}  // namespace
