// A program away from a page (here the headless backend, as on the desktop)
// has no address to keep its state in: it reads none, and writing one fails
// and is reported once, so that a program falls back on its command line.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/capabilities.h"
#include "platform/core/unsupported.h"
#include "platform/framework/CWinApp.h"

namespace {

TEST(PageAddress, NoneWithoutAPage) {
    CWinApp app("page address");
    std::vector<platform::Capability> reports;
    platform::SetUnsupportedReporter(
        [&](platform::Capability capability) { reports.push_back(capability); });
    EXPECT_FALSE(app.GetAddressFragment().has_value());
    EXPECT_FALSE(app.SetAddressFragment("R=50&X=-25&Z0=50"));
    EXPECT_FALSE(app.SetAddressFragment("R=75"));
    platform::SetUnsupportedReporter(nullptr);
    EXPECT_EQ(reports, std::vector<platform::Capability>{platform::Capability::PageAddress});
}

}  // namespace
