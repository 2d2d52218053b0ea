#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/control_labels.h"
#include "platform/core/image_decoding.h"
#include "platform/framework/resource_types.h"
#include "platform/framework/win_styles.h"
#include "res/resource.h"
#include "res/resource_data.h"

namespace {

using platform::ControlClass;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::PixelImage;

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

std::span<const unsigned char> MainFrameIcon() {
    return {res_tarvelo_ico, res_tarvelo_ico_size};
}
std::span<const unsigned char> SineWaveIcon() {
    return {res_sine_wave_ico, res_sine_wave_ico_size};
}
std::span<const unsigned char> NoticeBitmap() {
    return {res_notice_bmp, res_notice_bmp_size};
}

std::uint32_t Pixel(const PixelImage& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}

// ---------------------------------------------------------------------------
// Icons

// The rows of the pixels of one colour, column by column, counting `shared`
// rows as well when they are inked in any colour.
std::vector<std::vector<int>> RowsByColumn(const PixelImage& image, std::uint32_t colour,
                                           int shared = -1) {
    std::vector<std::vector<int>> columns(image.width);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = Pixel(image, x, y);
            if (p == colour || (y == shared && p != kBlack)) {
                columns[x].push_back(y);
            }
        }
    }
    return columns;
}

// One period of a sine across the whole width between `top` and `bottom`, drawn
// without gaps, on the upper side of the middle row in the left half when rising.
void ExpectSinePeriod(const std::vector<std::vector<int>>& columns, int top, int bottom,
                      bool rising) {
    const int width = static_cast<int>(columns.size());
    const double middle = (top + bottom) / 2.0;
    int highest = bottom;
    int lowest = top;
    for (int x = 0; x < width; ++x) {
        SCOPED_TRACE("column " + std::to_string(x));
        const std::vector<int>& rows = columns[x];
        ASSERT_FALSE(rows.empty());
        const auto [minRow, maxRow] = std::minmax_element(rows.begin(), rows.end());
        highest = std::min(highest, *minRow);
        lowest = std::max(lowest, *maxRow);
        const bool upperHalf = (x < width / 2) == rising;
        if (upperHalf) {
            EXPECT_LE(*maxRow, middle);
        } else {
            EXPECT_GE(*minRow, middle);
        }
        if (x > 0) {  // 8-connected to the column before
            const auto [prevMin, prevMax] =
                std::minmax_element(columns[x - 1].begin(), columns[x - 1].end());
            EXPECT_LE(*minRow, *prevMax + 1);
            EXPECT_GE(*maxRow, *prevMin - 1);
        }
    }
    EXPECT_EQ(highest, top);
    EXPECT_EQ(lowest, bottom);
}

struct MainFrameImage {
    int size;
    int top, bottom;
    std::uint32_t rising, falling;
};

TEST(ResourceIcons, MainFrameDrawsTwoOpaqueSineLoops) {
    const MainFrameImage expected[] = {
        {32, 4, 28, kWhite, kRed},
        {16, 2, 14, kGreen, kBlue},
    };
    const std::vector<PixelImage> images = platform::DecodeIconFile(MainFrameIcon());
    ASSERT_EQ(images.size(), std::size(expected));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const PixelImage& image = images[i];
        const MainFrameImage& e = expected[i];
        SCOPED_TRACE("image " + std::to_string(e.size));
        ASSERT_EQ(image.width, e.size);
        ASSERT_EQ(image.height, e.size);
        EXPECT_EQ(image.bitCount, 4);
        // Only the ground and the two curves, and no transparent pixel.
        for (std::uint32_t p : image.pixels) {
            ASSERT_TRUE(p == kBlack || p == e.rising || p == e.falling) << std::hex << p;
        }
        // The curves cross on the middle row, where the one drawn later covers the
        // other; a pixel there belongs to both.
        const int middle = (e.top + e.bottom) / 2;
        const auto rising = RowsByColumn(image, e.rising, middle);
        const auto falling = RowsByColumn(image, e.falling, middle);
        {
            SCOPED_TRACE("rising curve");
            ExpectSinePeriod(rising, e.top, e.bottom, true);
        }
        {
            SCOPED_TRACE("falling curve");
            ExpectSinePeriod(falling, e.top, e.bottom, false);
        }
        // They close two loops: they meet at both edges and in the middle.
        const auto inked = [&](int x) { return Pixel(image, x, middle) != kBlack; };
        EXPECT_TRUE(inked(0));
        EXPECT_TRUE(inked(e.size / 2 - 1) || inked(e.size / 2));
        EXPECT_TRUE(inked(e.size - 1));
    }
}

TEST(ResourceIcons, SineWaveIsABlackLineOnATransparentGround) {
    const std::vector<PixelImage> images = platform::DecodeIconFile(SineWaveIcon());
    ASSERT_EQ(images.size(), 1u);
    const PixelImage& image = images[0];
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 32);
    EXPECT_EQ(image.bitCount, 4);
    int transparent = 0;
    for (std::uint32_t p : image.pixels) {
        ASSERT_TRUE(p == kBlack || p == 0) << std::hex << p;
        transparent += p == 0 ? 1 : 0;
    }
    EXPECT_GT(transparent, 32 * 32 * 3 / 4);  // a thin line
    ExpectSinePeriod(RowsByColumn(image, kBlack), 7, 21, true);
}

// ---------------------------------------------------------------------------
// Notice bitmap

std::uint32_t U32(std::span<const unsigned char> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

TEST(ResourceNotice, IsAnUncompressed8BitFileUsingOnlyPaletteEntries0And255) {
    const auto file = NoticeBitmap();
    ASSERT_GE(file.size(), 54u);
    ASSERT_EQ(U32(file, 14 + 16), 0u);  // BI_RGB
    ASSERT_EQ(file[14 + 14], 8);        // bits per pixel
    const std::uint32_t entries = U32(file, 14 + 32);
    EXPECT_TRUE(entries == 0 || entries == 256);  // 0 also means all 256
    const std::size_t palette = 14 + U32(file, 14);
    ASSERT_GE(file.size(), palette + 4 * 256);
    const auto entry = [&](int i) { return U32(file, palette + 4 * i) & 0xFFFFFF; };
    EXPECT_EQ(entry(0), 0x000000u);
    EXPECT_EQ(entry(255), 0xFFFFFFu);

    const std::size_t bits = U32(file, 10);
    const std::size_t size = 324 * 40;  // rows of 324 bytes need no padding
    ASSERT_EQ(file.size(), bits + size);
    std::set<int> used(file.begin() + bits, file.end());
    EXPECT_EQ(used, (std::set<int>{0, 255}));
}

TEST(ResourceNotice, TwoLeftAlignedLinesOfBlackTextInsideTheirBox) {
    const auto image = platform::DecodeBitmapFile(NoticeBitmap());
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 324);
    ASSERT_EQ(image->height, 40);
    EXPECT_EQ(image->bitCount, 8);

    int left = image->width, right = -1, top = image->height, bottom = -1;
    std::vector<int> lineStarts;  // first ink column of each band of inked rows
    bool previousRowInked = false;
    for (int y = 0; y < image->height; ++y) {
        int rowLeft = image->width;
        for (int x = 0; x < image->width; ++x) {
            const std::uint32_t p = Pixel(*image, x, y);
            ASSERT_TRUE(p == kBlack || p == kWhite) << x << "," << y;
            if (p == kBlack) {
                rowLeft = std::min(rowLeft, x);
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        const bool inked = rowLeft < image->width;
        if (inked && !previousRowInked) {
            lineStarts.push_back(rowLeft);
        } else if (inked) {
            lineStarts.back() = std::min(lineStarts.back(), rowLeft);
        }
        previousRowInked = inked;
    }
    EXPECT_EQ(left, 20);
    EXPECT_EQ(top, 6);
    EXPECT_LE(right, 310);
    EXPECT_LE(bottom, 32);
    EXPECT_GT(right, 250);  // the longer line fills most of the width
    EXPECT_EQ(lineStarts, (std::vector<int>{20, 20}));
}

// ---------------------------------------------------------------------------
// Dialog templates

// Dialog units to pixels at base units of 6 x 13.
int PixelsX(int units) {
    return static_cast<int>(std::lround(units * 6 / 4.0));
}
int PixelsY(int units) {
    return static_cast<int>(std::lround(units * 13 / 8.0));
}

const ControlTemplate* FindByText(const DialogTemplate& dialog, std::string_view text) {
    for (const ControlTemplate& c : dialog.controls) {
        if (c.text == text) {
            return &c;
        }
    }
    return nullptr;
}

TEST(ResourceDialogs, EveryControlStyleSuitsItsKind) {
    for (const DialogTemplate* dialog : {&res::kWaveDialogTemplate, &res::kAboutDialogTemplate}) {
        SCOPED_TRACE("dialog " + std::to_string(dialog->id));
        EXPECT_TRUE(dialog->style & DS_SETFONT);
        for (const ControlTemplate& c : dialog->controls) {
            SCOPED_TRACE(std::string(c.text));
            EXPECT_EQ(c.style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
            EXPECT_EQ(c.style & WS_POPUP, 0u);
            EXPECT_EQ(c.exStyle, 0u);
            EXPECT_EQ(c.helpId, 0u);
            for (char ch : c.text) {
                EXPECT_GE(static_cast<unsigned char>(ch), 0x20);  // single line
            }
            switch (c.kind) {
                case ControlClass::Button: {
                    const DWORD type = c.style & BS_TYPEMASK;
                    EXPECT_TRUE(type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
                    EXPECT_TRUE(c.style & WS_TABSTOP);
                    break;
                }
                case ControlClass::Edit:
                    EXPECT_TRUE(c.style & WS_TABSTOP);
                    EXPECT_TRUE(c.style & ES_AUTOHSCROLL);
                    EXPECT_TRUE(c.text.empty());
                    break;
                case ControlClass::Static: {
                    const DWORD type = c.style & SS_TYPEMASK;
                    EXPECT_TRUE(type == SS_LEFT || type == SS_BITMAP);
                    EXPECT_EQ(type == SS_BITMAP, c.imageId != 0);
                    EXPECT_FALSE(c.style & WS_TABSTOP);
                    break;
                }
                case ControlClass::Trackbar:
                case ControlClass::ComboBox:
                case ControlClass::DrawnArea:
                    ADD_FAILURE() << "the classic dialogs have no such control";
                    break;
            }
        }
    }
}

TEST(ResourceDialogs, MainDialogTabsBetweenStartAndTheEditBoxOnly) {
    std::vector<int> tabStops;
    for (const ControlTemplate& c : res::kWaveDialogTemplate.controls) {
        if (c.style & WS_TABSTOP) {
            tabStops.push_back(c.id);
        }
        // Enter in the edit box must reach the dialog as IDOK.
        if (c.kind == ControlClass::Button) {
            EXPECT_NE(c.style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        }
    }
    EXPECT_EQ(tabStops, (std::vector<int>{IDC_START, IDC_LOAD_IMPEDANCE}));
}

TEST(ResourceDialogs, MainDialogHasEachAddressedControlOnce) {
    std::multiset<int> ids;
    for (const ControlTemplate& c : res::kWaveDialogTemplate.controls) {
        ids.insert(c.id);
    }
    for (int id : {IDC_START, IDC_LOAD_IMPEDANCE, IDC_ZL_VALUE, IDC_GAMMA_VALUE, IDC_VMIN_VALUE,
                   IDC_VMAX_VALUE}) {
        EXPECT_EQ(ids.count(id), 1u) << id;
    }
    EXPECT_EQ(ids.size(), ids.count(IDC_STATIC) + 6);
}

TEST(ResourceDialogs, StripLabelsStandRightOfTheirStripsLevelWithTheAxis) {
    constexpr int kStripRight = 426;
    const struct {
        std::string_view label;
        int axisRow;
    } cases[] = {{"V+", 100}, {"V-", 225}, {"(V+) + (V-)", 350}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label));
        const ControlTemplate* label = FindByText(res::kWaveDialogTemplate, c.label);
        ASSERT_NE(label, nullptr);
        EXPECT_GT(PixelsX(label->x), kStripRight);
        EXPECT_LE(PixelsY(label->y), c.axisRow);
        EXPECT_GT(PixelsY(label->y + label->cy), c.axisRow);
    }
}

// A screen reader names the box and each readout after the caption above it;
// nothing else in either dialog is named by a label.
TEST(ResourceDialogs, CaptionsNameTheBoxAndTheReadouts) {
    const std::span<const ControlTemplate> controls = res::kWaveDialogTemplate.controls;
    const std::vector<int> labels = platform::FindControlLabels(controls);
    std::vector<std::pair<std::string, std::string>> named;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (labels[i] >= 0) {
            const std::string what = controls[i].id == IDC_STATIC ? std::string(controls[i].text)
                                                                  : std::to_string(controls[i].id);
            named.emplace_back(what, controls[static_cast<std::size_t>(labels[i])].text);
        }
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {std::to_string(IDC_LOAD_IMPEDANCE), "Load Impedance"},
        {"75", "Zo"},
        {std::to_string(IDC_ZL_VALUE), "ZL"},
        {std::to_string(IDC_GAMMA_VALUE), "Reflection Coefficient"},
        {std::to_string(IDC_VMIN_VALUE), "Vmin"},
        {std::to_string(IDC_VMAX_VALUE), "Vmax"},
    };
    EXPECT_EQ(named, expected);
    for (int label : platform::FindControlLabels(res::kAboutDialogTemplate.controls)) {
        EXPECT_EQ(label, -1);
    }
}

TEST(ResourceDialogs, AboutShowsTheNoticeAtItsOwnSizeAndDefaultsToOk) {
    const ControlTemplate* picture = nullptr;
    std::vector<int> buttons;
    for (const ControlTemplate& c : res::kAboutDialogTemplate.controls) {
        if ((c.style & SS_TYPEMASK) == SS_BITMAP && c.kind == ControlClass::Static) {
            picture = &c;
        }
        if (c.kind == ControlClass::Button) {
            buttons.push_back(c.id);
            EXPECT_EQ(c.style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        }
    }
    EXPECT_EQ(buttons, std::vector<int>{IDOK});
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->imageId, IDB_NOTICE);
    const auto notice = platform::DecodeBitmapFile(NoticeBitmap());
    ASSERT_TRUE(notice.has_value());
    EXPECT_NEAR(PixelsX(picture->cx), notice->width, 1);
    EXPECT_NEAR(PixelsY(picture->cy), notice->height, 1);
}

// ---------------------------------------------------------------------------
// Menu and version record

TEST(ResourceMenu, OneFileMenuEndingInQuit) {
    ASSERT_EQ(res::kMainMenu.items.size(), 1u);
    const platform::MenuItemTemplate& file = res::kMainMenu.items[0];
    EXPECT_EQ(file.flags, MF_POPUP | MF_END);
    ASSERT_FALSE(file.popup.empty());

    std::vector<UINT> commands;
    std::set<char> mnemonics;
    for (std::size_t i = 0; i < file.popup.size(); ++i) {
        const platform::MenuItemTemplate& item = file.popup[i];
        SCOPED_TRACE(std::string(item.text));
        const bool last = i + 1 == file.popup.size();
        EXPECT_EQ((item.flags & MF_END) != 0, last);
        EXPECT_EQ(item.flags & (MF_CHECKED | MF_GRAYED | MF_POPUP), 0u);
        if (item.flags & MF_SEPARATOR) {
            EXPECT_EQ(item.id, 0u);
            EXPECT_TRUE(item.text.empty());
            continue;
        }
        commands.push_back(item.id);
        if (const auto amp = item.text.find('&'); amp != std::string_view::npos) {
            ASSERT_LT(amp + 1, item.text.size());
            EXPECT_TRUE(mnemonics.insert(std::tolower(item.text[amp + 1])).second);
        }
    }
    EXPECT_EQ(commands, (std::vector<UINT>{ID_FILE_ACCUMULATE, ID_FILE_ABOUT, IDCANCEL}));
}

TEST(ResourceVersion, StringsAgreeWithTheFixedPartAndTranslation) {
    const platform::VersionRecord& v = res::kVersionRecord;
    const auto dotted = [](const WORD(&n)[4]) {
        return std::to_string(n[0]) + ", " + std::to_string(n[1]) + ", " + std::to_string(n[2]) +
               ", " + std::to_string(n[3]);
    };
    std::set<std::string_view> keys;
    for (const platform::VersionString& s : v.strings) {
        EXPECT_TRUE(keys.insert(s.key).second) << s.key;
    }
    const auto valueOf = [&](std::string_view key) {
        const auto found =
            std::find_if(v.strings.begin(), v.strings.end(),
                         [&](const platform::VersionString& s) { return s.key == key; });
        return found == v.strings.end() ? std::string_view{} : found->value;
    };
    EXPECT_EQ(valueOf("FileVersion"), dotted(v.fileVersion));
    EXPECT_EQ(valueOf("ProductVersion"), dotted(v.productVersion));
    const std::string_view copyright = valueOf("LegalCopyright");
    EXPECT_FALSE(copyright.empty());
    EXPECT_EQ(copyright.find('\n'), std::string_view::npos);

    char block[9];
    std::snprintf(block, sizeof block, "%04x%04x", v.translationLanguage, v.translationCodePage);
    EXPECT_EQ(v.stringBlock, block);
}

// The record carries the version of the package and the manual pages.
TEST(ResourceVersion, IsTheProjectsVersion) {
    const auto dotted = [](const WORD(&n)[4]) {
        return std::to_string(n[0]) + "." + std::to_string(n[1]) + "." + std::to_string(n[2]) +
               "." + std::to_string(n[3]);
    };
    EXPECT_EQ(dotted(res::kVersionRecord.fileVersion), TARVELO_PROJECT_VERSION);
    EXPECT_EQ(dotted(res::kVersionRecord.productVersion), TARVELO_PROJECT_VERSION);
}

}  // namespace
