// Writes the generated part of the seed corpora: texts for the load impedance
// box, Tarvelo Lab's boxes, page addresses and command lines, double bit
// patterns for the readouts, and small .ico and .bmp files
// that reach each depth and layout the readers know. The program's own icons
// and bitmap join the image seeds beside these.
//
//   fuzz_make_seeds <corpus dir>   (makes <dir>/<target>/ for each target)

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "image_files.h"

namespace {

// The little-endian byte writer of the image decoder's tests.
using image_files::Bytes;
using image_files::Writer;

void WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    WriteFile(path, bytes.data(), bytes.size());
}

// ---------------------------------------------------------------------------
// Texts

void WriteTexts(const std::filesystem::path& dir) {
    using namespace std::string_view_literals;
    const std::string_view texts[] = {
        "117",
        "75",
        "0",
        "-75",
        "225",
        "100000",
        "12.7",
        "1e3",
        " \t+42",
        "- 5",
        "-2147483648",
        "2147483648",
        "4294967221",
        "1234567890123456789",
        "12345678901234567890",
        "0000000000000000075",
        "                  56",
        "abc",
        "\xe9t\xe9\x01",
        "4\0002"sv,
        "",
    };
    int n = 0;
    for (const std::string_view text : texts) {
        WriteFile(dir / ("text_" + std::to_string(n++)), text.data(), text.size());
    }
}

// ---------------------------------------------------------------------------
// Tarvelo Lab's boxes: one line a box (R, X, Z0 for lesson 1; Vg, Rg, Z0, RL
// and w for lesson 2)

void WriteLabBoxTexts(const std::filesystem::path& dir) {
    const std::string_view texts[] = {
        "100\n0\n75",
        "50\n-25\n50",
        "open\n0\n75",
        "inf\n1e300\n1e-300",
        "0\n-75\n75",
        "1\n25\n75\n225\n0.25",
        "-1e300\n0\n5e-324\nopen\n2",
        " 1,5 \n0,0\n75\n1.7976931348623157e308\n0.05",
        "0.2500000000000000001",
        "1e999",
        "2.4703282292062327e-324",
        "9007199254740993",
        "50-25j",
        "-j75",
        "",
    };
    int n = 0;
    for (const std::string_view text : texts) {
        WriteFile(dir / ("lab_boxes_" + std::to_string(n++)), text.data(), text.size());
    }
}

// Tarvelo Lab's page addresses, and command lines with words cut at NULs.

void WriteLabAddresses(const std::filesystem::path& dir) {
    using namespace std::string_view_literals;
    const std::string_view texts[] = {
        "#R=50&X=-25&Z0=50",
        "lesson=pulses&Rg=25&RL=open",
        "lesson=pulses&Vg=1&Rg=25&Z0=75&RL=225&w=0.25&waveform=step",
        "R=%2050&x=1e%2B3&&Z0=1%2C5",
        "R=abc&foo=1&Rg=5&w=0.3&%zz",
        "--load\0"
        "50-25j\0--z0\0"
        "50"sv,
        "--lesson=pulses\0--rl\0open\0--width\0"
        "0,5\0--waveform\0sine"sv,
        "--help"sv,
        "--rg\0"
        "25"sv,
    };
    int n = 0;
    for (const std::string_view text : texts) {
        WriteFile(dir / ("lab_address_" + std::to_string(n++)), text.data(), text.size());
    }
}

// ---------------------------------------------------------------------------
// Doubles

void WriteDoubles(const std::filesystem::path& dir) {
    using limits = std::numeric_limits<double>;
    const double values[] = {
        0.0,
        -0.0,
        0.2188,
        -0.2,
        0.78125,
        0.00005,
        0.0000499,
        0.99999999999999999,
        0.9812499999999999556,
        150.0,
        1000000000000000.25,  // a tie at the 18th significant digit
        limits::max(),
        limits::min(),
        limits::denorm_min(),
        limits::infinity(),
        -limits::infinity(),
        limits::quiet_NaN(),
    };
    int n = 0;
    for (const double value : values) {
        WriteFile(dir / ("double_" + std::to_string(n++)), &value, sizeof value);
    }
    WriteFile(dir / "doubles_all", values, sizeof values);
}

// ---------------------------------------------------------------------------
// Images

Bytes InfoHeader(int width, int storedHeight, int bitCount, std::uint32_t colorsUsed,
                 std::uint32_t headerSize = 40) {
    Writer w;
    w.U32(headerSize).U32(static_cast<std::uint32_t>(width));
    w.U32(static_cast<std::uint32_t>(storedHeight)).U16(1).U16(bitCount).U32(0).U32(0);
    w.U32(2835).U32(2835).U32(colorsUsed).U32(0);
    w.bytes.resize(headerSize);
    return w.bytes;
}

Bytes Palette(int entries) {
    Writer w;
    for (int i = 0; i < entries; ++i) {
        w.U8(i * 7).U8(255 - i).U8(i * 13).U8(0);
    }
    return w.bytes;
}

std::size_t RowStride(int width, int bitCount) {
    return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
}

int FullPalette(int bitCount) {
    return bitCount <= 8 ? 1 << bitCount : 0;
}

// Rows of a pattern: palette indices below `entries` up to 8 bits per pixel,
// else colour bytes. A 32-bit pixel's alpha is `alpha`, or varies for 0xFF.
Bytes Rows(int width, int height, int bitCount, int entries, unsigned char alpha = 0xFF) {
    const std::size_t stride = RowStride(width, bitCount);
    Bytes rows(stride * height);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = rows.data() + stride * y;
        for (int x = 0; x < width; ++x) {
            const unsigned v = static_cast<unsigned>(x * 3 + y * 5 + 1);
            switch (bitCount) {
                case 1:
                    row[x / 8] |= (v % entries) << (7 - x % 8);
                    break;
                case 4:
                    row[x / 2] |= (v % entries) << (x % 2 == 0 ? 4 : 0);
                    break;
                case 8:
                    row[x] = v % entries;
                    break;
                default: {
                    unsigned char* p = row + x * bitCount / 8;
                    p[0] = v * 37;
                    p[1] = v * 11;
                    p[2] = v * 5;
                    if (bitCount == 32) {
                        p[3] = alpha == 0xFF ? v * 7 : alpha;
                    }
                }
            }
        }
    }
    return rows;
}

// Uses `colours` palette entries, or the full palette for 0.
Bytes Bitmap(int width, int height, int bitCount, bool topDown, std::uint32_t headerSize = 40,
             int colours = 0) {
    const int entries = colours != 0 ? colours : FullPalette(bitCount);
    const Bytes palette = Palette(entries);
    const Bytes rows = Rows(width, height, bitCount, entries);
    const std::uint32_t bitsAt = 14 + headerSize + static_cast<std::uint32_t>(palette.size());
    return Writer{}
        .U8('B')
        .U8('M')
        .U32(bitsAt + static_cast<std::uint32_t>(rows.size()))
        .U16(0)
        .U16(0)
        .U32(bitsAt)
        .Append(InfoHeader(width, topDown ? -height : height, bitCount, colours, headerSize))
        .Append(palette)
        .Append(rows)
        .bytes;
}

// The DIB of one icon image: header (twice the height), palette, colour
// rows, mask rows.
Bytes IconImage(int width, int height, int bitCount, unsigned char alpha = 0xFF, int colours = 0) {
    const int entries = colours != 0 ? colours : FullPalette(bitCount);
    Bytes mask(RowStride(width, 1) * height);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        mask[i] = static_cast<unsigned char>(i % 3 == 0 ? 0xF0 : 0x00);
    }
    return Writer{}
        .Append(InfoHeader(width, 2 * height, bitCount, colours))
        .Append(Palette(entries))
        .Append(Rows(width, height, bitCount, entries, alpha))
        .Append(mask)
        .bytes;
}

Bytes PngStandIn() {
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
}

Bytes Icon(const std::vector<Bytes>& images) {
    Writer w;
    w.U16(0).U16(1).U16(static_cast<unsigned>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const Bytes& image : images) {
        const unsigned side = image.size() >= 12 ? image[4] : 0;
        w.U8(side).U8(side).U8(0).U8(0).U16(1).U16(32);
        w.U32(static_cast<std::uint32_t>(image.size())).U32(offset);
        offset += static_cast<std::uint32_t>(image.size());
    }
    for (const Bytes& image : images) {
        w.Append(image);
    }
    return w.bytes;
}

// A directory whose entries all name one wide image, one entry more than the
// group's pixel limit allows: 513 x 4096 x 8 is just over 4096 x 4096.
Bytes OversizedGroup() {
    const Bytes image = IconImage(4096, 8, 1);
    const unsigned count = 513;
    const std::uint32_t offset = 6 + 16 * count;
    Writer w;
    w.U16(0).U16(1).U16(count);
    for (unsigned i = 0; i < count; ++i) {
        w.U8(0).U8(8).U8(0).U8(0).U16(1).U16(1);
        w.U32(static_cast<std::uint32_t>(image.size())).U32(offset);
    }
    return w.Append(image).bytes;
}

void WriteImages(const std::filesystem::path& dir) {
    for (const int bitCount : {1, 4, 8, 24, 32}) {
        const std::string depth = std::to_string(bitCount);
        WriteFile(dir / ("bitmap_" + depth + ".bmp"), Bitmap(13, 5, bitCount, false));
        WriteFile(dir / ("icon_" + depth + ".ico"), Icon({IconImage(8, 8, bitCount)}));
    }
    WriteFile(dir / "bitmap_8_top_down.bmp", Bitmap(7, 3, 8, true));
    WriteFile(dir / "bitmap_24_long_header.bmp", Bitmap(5, 4, 24, false, 124));
    WriteFile(dir / "icon_32_no_alpha.ico", Icon({IconImage(8, 8, 32, 0)}));
    WriteFile(dir / "icon_png_and_dib.ico", Icon({PngStandIn(), IconImage(16, 16, 4)}));
    WriteFile(dir / "bitmap_4_five_colours.bmp", Bitmap(13, 5, 4, false, 40, 5));
    WriteFile(dir / "icon_8_three_colours.ico", Icon({IconImage(8, 8, 8, 0xFF, 3)}));
    WriteFile(dir / "icon_oversized_group.ico", OversizedGroup());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus dir>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const struct {
        const char* target;
        void (*write)(const std::filesystem::path&);
    } corpora[] = {
        {"fuzz_load_impedance", WriteTexts},     {"fuzz_readout_format", WriteDoubles},
        {"fuzz_image_readers", WriteImages},     {"fuzz_lab_boxes", WriteLabBoxTexts},
        {"fuzz_lab_address", WriteLabAddresses},
    };
    for (const auto& corpus : corpora) {
        const std::filesystem::path dir = root / corpus.target;
        std::filesystem::create_directories(dir);
        corpus.write(dir);
    }
    return 0;
}
