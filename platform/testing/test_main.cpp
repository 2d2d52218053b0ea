// The main() of test programs: GoogleTest in a session without a screen, on
// the backend the test program links.
#include <gtest/gtest.h>

#include "platform/core/offscreen_session.h"
#include "platform/testing/script.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    platform::OffscreenSession session(argc, argv);
    platform::testing::Script::SetUnfinishedHandler(
        [](const std::string& message) { ADD_FAILURE() << message; });
    return RUN_ALL_TESTS();
}
