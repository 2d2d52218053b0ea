// The main() of test programs: GoogleTest in a headless session.
#include <gtest/gtest.h>

#include "platform/headless/session.h"
#include "platform/testing/script.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    platform::headless::Session session(argc, argv);
    platform::testing::Script::SetUnfinishedHandler(
        [](const std::string& message) { ADD_FAILURE() << message; });
    return RUN_ALL_TESTS();
}
