// A dialog's icons: the mask of each says what its alpha says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "native_probe.h"
#include "platform/icon.h"
#include "platform/resources.h"
#include "platform/win32/dialog_peer.h"
#include "platform/win32/native_dialog.h"
#include "platform/window_factory.h"
#include "res/resource.h"

namespace {

using platform::win32::DialogPeer;

class DialogScaleTest : public ::testing::Test {
protected:
    void Open(int id) {
        dialogTemplate_ = platform::FindDialogTemplate(id);
        ASSERT_NE(dialogTemplate_, nullptr);
        hwnd_ = platform::CreateDialogWindow(*dialogTemplate_, nullptr);
        ASSERT_NE(hwnd_, nullptr);
    }
    void TearDown() override {
        if (hwnd_ != nullptr) {
            platform::DestroyDialogWindow(hwnd_);
        }
    }
    void* Native() const { return dynamic_cast<DialogPeer*>(hwnd_)->Native().Window(); }

    const platform::DialogTemplate* dialogTemplate_ = nullptr;
    HWND hwnd_ = nullptr;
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
        hwnd_->SetIcon(icon, true);
        hwnd_->SetIcon(icon, false);
        for (bool big : {true, false}) {
            SCOPED_TRACE(std::string(icon == program ? "program's, " : "holed, ") +
                         (big ? "big" : "small"));
            const probe::IconPicture shown = probe::IconOf(Native(), big);
            EXPECT_EQ(shown.width, 32);
            EXPECT_EQ(shown.height, 32);
            EXPECT_EQ(shown.transparent, expected);
        }
    }
    hwnd_->SetIcon(nullptr, true);
    hwnd_->SetIcon(nullptr, false);
}

}  // namespace
