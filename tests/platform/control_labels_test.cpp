// Which label names which control, from a template's layout alone.
#include "platform/core/control_labels.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/framework/win_styles.h"

namespace {

using platform::ControlClass;
using platform::ControlTemplate;
using platform::FindControlLabels;

constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;
constexpr DWORD kReadout = kLabel | SS_SUNKEN;
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

ControlTemplate Label(const char* text, std::int16_t x, std::int16_t y, std::int16_t cx,
                      std::int16_t cy, DWORD style = kLabel) {
    return {ControlClass::Static, -1, text, style, 0, x, y, cx, cy};
}
ControlTemplate Edit(std::int16_t x, std::int16_t y, std::int16_t cx, std::int16_t cy) {
    return {ControlClass::Edit, 100, "", kEdit, 0, x, y, cx, cy};
}

TEST(ControlLabels, ALabelNamesTheBoxOrReadoutRightBelowOrRightOfIt) {
    struct Case {
        const char* name;
        std::vector<ControlTemplate> controls;
        std::vector<int> labels;
    };
    const Case cases[] = {
        {"above, touching", {Label("Name", 6, 0, 100, 10), Edit(30, 10, 34, 12)}, {-1, 0}},
        {"above, in any order", {Edit(30, 10, 34, 12), Label("Name", 6, 0, 100, 10)}, {1, -1}},
        {"left, on the same line", {Label("Name", 0, 12, 28, 8), Edit(30, 10, 34, 12)}, {-1, 0}},
        {"a readout under its caption",
         {Label("Vmin", 204, 258, 18, 10), Label("", 198, 274, 28, 10, kReadout)},
         {-1, 0}},
        {"too far above", {Label("Name", 6, 0, 100, 10), Edit(30, 21, 34, 12)}, {-1, -1}},
        {"above but beside it", {Label("Name", 6, 0, 20, 10), Edit(30, 10, 34, 12)}, {-1, -1}},
        {"below it", {Edit(30, 10, 34, 12), Label("Name", 30, 22, 34, 8)}, {-1, -1}},
        {"the nearest of two",
         {Label("Far", 30, 0, 34, 8), Label("Near", 30, 12, 34, 8), Edit(30, 22, 34, 12)},
         {-1, -1, 1}},
        {"the first of two as near",
         {Label("Above", 30, 0, 34, 8), Label("Left", 0, 10, 28, 8), Edit(30, 10, 34, 12)},
         {-1, -1, 0}},
        {"a slider and a drop-down list, left of them; a drawn area names itself",
         {Label("Speed", 0, 2, 40, 10),
          {ControlClass::Trackbar, 2, "", kButton, 0, 42, 0, 80, 20},
          Label("Preset", 0, 24, 40, 10),
          {ControlClass::ComboBox, 3, "", kButton, 0, 42, 22, 80, 60},
          Label("Waves", 0, 100, 40, 10),
          {ControlClass::DrawnArea, 4, "", kButton, 0, 0, 112, 80, 40}},
         {-1, 0, -1, 2, -1, -1}},
        {"no label for a button, a plain label or a picture",
         {Label("Name", 0, 0, 50, 10),
          {ControlClass::Button, 1, "OK", kButton, 0, 0, 10, 50, 14},
          Label("Other", 0, 24, 50, 10),
          Label("", 0, 34, 50, 10, WS_CHILD | WS_VISIBLE | SS_BITMAP)},
         {-1, -1, -1, -1}},
        {"a readout, an empty label or a hidden one names nothing",
         {Label("", 30, 0, 34, 8, kReadout), Label("", 30, 8, 34, 2),
          Label("Hidden", 30, 10, 34, 2, WS_CHILD | SS_LEFT), Edit(30, 12, 34, 12)},
         {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindControlLabels(c.controls), c.labels);
    }
}

}  // namespace
