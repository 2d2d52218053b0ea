// What both programs' About boxes share: a classic template 231 units wide in
// the 8-point dialog font, OK at its top right and the credit lines as
// labels on its left.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/framework/resource_types.h"
#include "platform/framework/win_messages.h"
#include "platform/framework/win_styles.h"

namespace res {

// Not visible until shown; the framework centres it over the main dialog.
inline constexpr DWORD kAboutBoxStyle = 0x80C800C0;
static_assert(kAboutBoxStyle == (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));

inline constexpr DWORD kAboutBoxDefaultButton = 0x50010001;
static_assert(kAboutBoxDefaultButton == (WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON));

inline constexpr DWORD kAboutBoxLabel = 0x50020000;
static_assert(kAboutBoxLabel == (WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT));

inline constexpr platform::ControlTemplate kAboutBoxOk = {
    platform::ControlClass::Button, IDOK, "OK", kAboutBoxDefaultButton, 0, 174, 7, 50, 14};

constexpr platform::DialogTemplate AboutBoxTemplate(
    int id, std::int16_t height, std::string_view caption,
    std::span<const platform::ControlTemplate> controls) {
    return {
        .id = id,
        .extended = false,
        .style = kAboutBoxStyle,
        .exStyle = 0,
        .helpId = 0,
        .x = 0,
        .y = 0,
        .cx = 231,
        .cy = height,
        .menuId = 0,
        .caption = caption,
        // A classic template names only the size and face; weight, italic and
        // character set are the defaults such a template implies.
        .font =
            {.pointSize = 8, .weight = 0, .italic = false, .charSet = 1, .face = "MS Sans Serif"},
        .controls = controls,
    };
}

}  // namespace res
