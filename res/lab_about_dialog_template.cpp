// Tarvelo Lab's About box, in the classic About box's style: OK at the top
// right and the credit lines on the left.
#include "platform/framework/resource_types.h"
#include "platform/framework/win_styles.h"
#include "res/lab_resource.h"
#include "res/lab_resource_data.h"

namespace res {
namespace {

using platform::ControlClass;
using platform::ControlTemplate;

// Not visible until shown; the framework centres it over the main dialog.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kDefaultButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

constexpr ControlTemplate kControls[] = {
    {ControlClass::Button, IDOK, "OK", kDefaultButton, 0, 174, 7, 50, 14},
    {ControlClass::Static, IDC_STATIC, "Tarvelo Lab", kLabel, 0, 15, 10, 140, 10},
    {ControlClass::Static, IDC_STATIC, "Standing waves for any load, and pulses", kLabel, 0, 15, 26,
     154, 8},
    {ControlClass::Static, IDC_STATIC, "bouncing on a line, in linked views", kLabel, 0, 15, 35,
     154, 8},
    {ControlClass::Static, IDC_STATIC, "The Tarvelo developers and contributors", kLabel, 0, 15, 51,
     154, 8},
    {ControlClass::Static, IDC_STATIC, "Free software for classrooms", kLabel, 0, 15, 60, 154, 8},
};

}  // namespace

constinit const platform::DialogTemplate kLabAboutDialogTemplate = {
    .id = IDD_LAB_ABOUTBOX,
    .extended = false,
    .style = kDialogStyle,
    .exStyle = 0,
    .helpId = 0,
    .x = 0,
    .y = 0,
    .cx = 231,
    .cy = 76,
    .menuId = 0,
    .caption = "About Tarvelo Lab",
    .font = {.pointSize = 8, .weight = 0, .italic = false, .charSet = 1, .face = "MS Sans Serif"},
    .controls = kControls,
};

}  // namespace res
