// The GIF writer built with clang's checks of pointer arithmetic, which the
// sanitizer build's compiler lacks: no pointer is ever offset from an empty
// buffer, the previous frame before the first one included.
#include <gtest/gtest.h>

#include <cstdio>

#include "export/gif_writer.h"

namespace {

TEST(CheckedGifWriter, WritesAFirstFrameAndAChangedOne) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    platform::Surface grey(5, 3, 0xFFC0C0C0u);
    platform::Surface changed = grey;
    changed.Set(4, 2, 0xFF0000FFu);
    {
        tarvelo_export::GifWriter writer(file, 2);
        writer.AddFrame(grey, 8);
        writer.AddFrame(changed, 9);
        writer.Finish();
    }
    EXPECT_GT(std::ftell(file), 0);
    std::fclose(file);
}

}  // namespace
