// The GIF and PNG files of the export, decoded again with giflib and libpng:
// the same frames, the program's rate, a loop, and colour tables of only the
// colours that appear.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "export/gif_writer.h"
#include "export/png_writer.h"
#include "recorded_frames.h"

namespace {

using platform::Pixel;
using platform::Surface;

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("tarvelo-export-test-" + std::to_string(getpid()) + "-" + name))
        .string();
}

Surface Enlarged(const Surface& picture, int scale) {
    Surface out(picture.Width() * scale, picture.Height() * scale, 0);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            out.Set(x, y, picture.At(x / scale, y / scale));
        }
    }
    return out;
}

std::set<Pixel> ColorsOf(const std::vector<Surface>& frames) {
    std::set<Pixel> colors;
    for (const Surface& f : frames) {
        for (int y = 0; y < f.Height(); ++y) {
            for (int x = 0; x < f.Width(); ++x) {
                colors.insert(f.At(x, y));
            }
        }
    }
    return colors;
}

Pixel FromTable(const ColorMapObject* table, int index) {
    const GifColorType c = table->Colors[index];
    return 0xFF000000u | (Pixel{c.Red} << 16) | (Pixel{c.Green} << 8) | c.Blue;
}

struct DecodedGif {
    std::vector<Surface> frames;  // each as shown, composed over the ones before
    std::vector<int> delays;
    std::vector<GifImageDesc> areas;
    std::set<Pixel> globalColors;  // the global table less the transparent entry
    int globalSize = 0;
    bool loopsForever = false;
};

DecodedGif Decode(const std::string& path) {
    DecodedGif out;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    EXPECT_NE(gif, nullptr) << GifErrorString(error);
    if (gif == nullptr) {
        return out;
    }
    EXPECT_EQ(DGifSlurp(gif), GIF_OK) << GifErrorString(gif->Error);
    out.globalSize = gif->SColorMap->ColorCount;
    Surface canvas(gif->SWidth, gif->SHeight, 0);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::string(reinterpret_cast<char*>(block.Bytes), 11) == "NETSCAPE2.0" &&
                next.ByteCount == 3 && next.Bytes[0] == 1 && next.Bytes[1] == 0 &&
                next.Bytes[2] == 0) {
                out.loopsForever = true;
            }
        }
        GraphicsControlBlock control{};
        EXPECT_EQ(DGifSavedExtensionToGCB(gif, i, &control), GIF_OK);
        EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT);
        out.delays.push_back(control.DelayTime);
        const GifImageDesc& area = image.ImageDesc;
        out.areas.push_back(area);
        const ColorMapObject* table = area.ColorMap != nullptr ? area.ColorMap : gif->SColorMap;
        for (int y = 0; y < area.Height; ++y) {
            for (int x = 0; x < area.Width; ++x) {
                const int index = image.RasterBits[y * area.Width + x];
                if (index != control.TransparentColor) {
                    canvas.Set(area.Left + x, area.Top + y, FromTable(table, index));
                }
            }
        }
        out.frames.push_back(canvas);
        if (i == 0) {
            EXPECT_EQ(control.TransparentColor, NO_TRANSPARENT_COLOR);
            for (int index = 0; index < gif->SColorMap->ColorCount; ++index) {
                out.globalColors.insert(FromTable(gif->SColorMap, index));
            }
        }
    }
    DGifCloseFile(gif, &error);
    return out;
}

void WriteGif(const std::string& path, const std::vector<Surface>& frames, int scale) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    {
        tarvelo_export::GifWriter writer(file, scale);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            writer.AddFrame(frames[i], tarvelo_export::GifWriter::DelayOf(static_cast<int>(i) + 1));
        }
        writer.Finish();
    }
    ASSERT_EQ(std::fclose(file), 0);
}

TEST(ExportedGif, DecodesToTheSameFramesAtTheProgramsRate) {
    for (int scale : {1, 2}) {
        for (bool stripsOnly : {false, true}) {
            SCOPED_TRACE("scale " + std::to_string(scale) + (stripsOnly ? ", strips" : ""));
            const std::vector<Surface> frames = RecordedFrames("100", true, stripsOnly, 1, 18);
            const std::string path = TempPath("period.gif");
            WriteGif(path, frames, scale);
            const DecodedGif gif = Decode(path);
            std::filesystem::remove(path);

            ASSERT_EQ(gif.frames.size(), frames.size());
            EXPECT_TRUE(gif.loopsForever);
            int total = 0;
            for (std::size_t i = 0; i < frames.size(); ++i) {
                // A smaller frame would be read past its end below.
                ASSERT_EQ(gif.frames[i].Width(), frames[i].Width() * scale) << "frame " << i + 1;
                ASSERT_EQ(gif.frames[i].Height(), frames[i].Height() * scale) << "frame " << i + 1;
                const Surface want = Enlarged(frames[i], scale);
                EXPECT_TRUE(std::equal(want.Data(), want.Data() + want.Width() * want.Height(),
                                       gif.frames[i].Data()))
                    << "frame " << i + 1;
                EXPECT_TRUE(gif.delays[i] == 8 || gif.delays[i] == 9);
                total += gif.delays[i];
            }
            // 18 frames of 85 ms on average.
            EXPECT_EQ(total * 10, 85 * static_cast<int>(frames.size()));

            // Only the colours that appear, beside the transparent entry and
            // the padding to a power of two.
            const std::set<Pixel> present = ColorsOf(frames);
            for (Pixel c : present) {
                EXPECT_TRUE(gif.globalColors.contains(c)) << std::hex << c;
            }
            EXPECT_LT(gif.globalSize, 2 * static_cast<int>(present.size() + 1));

            // After the first, each frame stores the rectangle that changed.
            for (std::size_t i = 1; i < frames.size(); ++i) {
                int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
                for (int y = 0; y < frames[i].Height(); ++y) {
                    for (int x = 0; x < frames[i].Width(); ++x) {
                        if (frames[i].At(x, y) != frames[i - 1].At(x, y)) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                            top = std::min(top, y);
                            bottom = std::max(bottom, y);
                        }
                    }
                }
                const GifImageDesc& area = gif.areas[i];
                EXPECT_EQ(area.Left, left * scale);
                EXPECT_EQ(area.Top, top * scale);
                EXPECT_EQ(area.Width, (right - left + 1) * scale);
                EXPECT_EQ(area.Height, (bottom - top + 1) * scale);
            }
        }
    }
}

TEST(ExportedGif, AnUnchangedFrameKeepsItsTimeAndALaterColourGetsATableOfItsOwn) {
    Surface grey(6, 4, 0xFFC0C0C0u);
    Surface red = grey;
    red.Set(2, 1, 0xFFFF0000u);
    const std::vector<Surface> frames = {grey, grey, red, red, grey};
    const std::string path = TempPath("small.gif");
    WriteGif(path, frames, 3);
    const DecodedGif gif = Decode(path);
    std::filesystem::remove(path);
    ASSERT_EQ(gif.frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Surface want = Enlarged(frames[i], 3);
        ASSERT_EQ(gif.frames[i].Width(), want.Width());
        ASSERT_EQ(gif.frames[i].Height(), want.Height());
        EXPECT_TRUE(std::equal(want.Data(), want.Data() + want.Width() * want.Height(),
                               gif.frames[i].Data()))
            << "frame " << i + 1;
    }
    EXPECT_EQ(gif.delays, (std::vector<int>{8, 9, 8, 9, 8}));
    EXPECT_FALSE(gif.globalColors.contains(0xFFFF0000u));    // not in the first frame
    EXPECT_EQ(gif.areas[1].Width * gif.areas[1].Height, 9);  // one pixel, scaled
}

TEST(ExportedPng, DecodesToTheSamePictureWithATableOfItsColours) {
    const std::vector<Surface> frames = RecordedFrames("-75", false, false, 5, 5);
    ASSERT_EQ(frames.size(), 1u);
    const int scale = 3;
    const std::string path = TempPath("frame.png");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    tarvelo_export::WritePng(file, frames[0], scale);
    ASSERT_EQ(std::fclose(file), 0);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
    EXPECT_NE(image.format & PNG_FORMAT_FLAG_COLORMAP, 0u);
    EXPECT_EQ(image.colormap_entries, ColorsOf(frames).size());
    image.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB in memory on a little-endian machine
    Surface decoded(static_cast<int>(image.width), static_cast<int>(image.height), 0);
    ASSERT_NE(png_image_finish_read(&image, nullptr, decoded.Row(0), 0, nullptr), 0)
        << image.message;
    std::filesystem::remove(path);
    const Surface want = Enlarged(frames[0], scale);
    ASSERT_EQ(decoded.Width(), want.Width());
    ASSERT_EQ(decoded.Height(), want.Height());
    EXPECT_TRUE(
        std::equal(want.Data(), want.Data() + want.Width() * want.Height(), decoded.Data()));
}

}  // namespace
