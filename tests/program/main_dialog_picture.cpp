#include "main_dialog_picture.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/testing/window_driver.h"

namespace {

// Compares the pixels of `area` read by `actual` with `expected`.
std::string Compare(const ExpectedPicture& expected, RECT area,
                    const std::function<COLORREF(int x, int y)>& actual) {
    std::ostringstream out;
    int differences = 0;
    for (int y = area.top; y < std::min<int>(area.bottom, ExpectedPicture::kHeight); ++y) {
        for (int x = area.left; x < std::min<int>(area.right, ExpectedPicture::kWidth); ++x) {
            const COLORREF pixel = actual(x, y);
            if (pixel != expected.At(x, y) && ++differences <= 5) {
                out << " (" << x << "," << y << ") is " << std::hex << pixel << " not "
                    << expected.At(x, y) << std::dec << ";";
            }
        }
    }
    return differences == 0 ? std::string()
                            : std::to_string(differences) + " pixels differ:" + out.str();
}

}  // namespace

std::string CompareWithMainDialog(const ExpectedPicture& expected) {
    const platform::testing::WindowDriver main = platform::testing::Main();
    const SIZE size = main.ClientSize();
    return Compare(expected, RECT{0, 0, size.cx, size.cy},
                   [&](int x, int y) { return main.Pixel(x, y); });
}

std::string CompareScreenWithMainDialog(const ExpectedPicture& expected) {
    const platform::testing::WindowDriver main = platform::testing::Main();
    const SIZE size = main.ClientSize();
    const std::vector<COLORREF> screen = main.ClientOnScreen();
    // The strips, where no control lies over the client area.
    const ExpectedPicture::Box box = ExpectedPicture::kStripsBox;
    return Compare(expected, RECT{box.left, box.top, box.right, box.bottom}, [&](int x, int y) {
        return screen[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.cx) +
                      static_cast<std::size_t>(x)];
    });
}
