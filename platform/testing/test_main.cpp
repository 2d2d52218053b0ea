// The main() of test programs: GoogleTest in a headless session.
#include <gtest/gtest.h>

#include "platform/testing/headless_session.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    platform::testing::HeadlessSession session(argc, argv);
    return RUN_ALL_TESTS();
}
