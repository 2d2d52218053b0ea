#include "lab_fixture.h"

#include "platform/headless/testing/dialog_lookup.h"
#include "view_canvas.h"

std::vector<std::string> LabTest::TakeAnnouncements() {
    const auto& all = platform::headless::DialogOf(Main().Handle()).Announcements();
    std::vector<std::string> taken(all.begin() + static_cast<std::ptrdiff_t>(s_nAnnouncementsTaken),
                                   all.end());
    s_nAnnouncementsTaken = all.size();
    return taken;
}

std::string LabTest::ViewName(int nID) {
    const auto& regions = platform::headless::DialogOf(Main().Handle()).Regions();
    const auto found = regions.find(nID);
    return found == regions.end() ? std::string() : found->second.name;
}

std::string LabTest::ViewDescription(int nID) {
    const auto& regions = platform::headless::DialogOf(Main().Handle()).Regions();
    const auto found = regions.find(nID);
    return found == regions.end() ? std::string() : found->second.description;
}

bool LabTest::IsShown(int nID) {
    return platform::headless::ControlOf(Main().Handle(), nID).IsShown();
}

std::vector<COLORREF> LabTest::DrawnBy(const std::function<void(CDC&)>& draw, SIZE size) {
    view_tests::ViewCanvas canvas(size, RGB(192, 192, 192));
    draw(canvas.Dc());
    return canvas.Pixels();
}

bool LabTest::ShowsPixels(const std::vector<COLORREF>& pixels, POINT origin, SIZE size) {
    int nDiffering = 0;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            if (Main().Pixel(origin.x + x, origin.y + y) !=
                pixels[static_cast<std::size_t>(y * size.cx + x)]) {
                ++nDiffering;
            }
        }
    }
    if (nDiffering != 0) {
        ADD_FAILURE() << nDiffering << " pixels differ from the view drawn whole";
    }
    return nDiffering == 0;
}
