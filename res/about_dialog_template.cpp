// The About box: OK at the top right, the credit lines on the left, and the
// notice picture underneath at its natural size.
#include "platform/framework/resource_types.h"
#include "platform/framework/win_styles.h"
#include "res/resource.h"
#include "res/resource_data.h"

namespace res {
namespace {

using platform::ControlClass;
using platform::ControlTemplate;

// Not visible until shown; the framework centres it over the main dialog.
constexpr DWORD kDialogStyle = 0x80C800C0;
static_assert(kDialogStyle == (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));

constexpr DWORD kDefaultButton = 0x50010001;
static_assert(kDefaultButton == (WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON));

constexpr DWORD kLabel = 0x50020000;
static_assert(kLabel == (WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT));

// The line beside "Authors:" continues its group.
constexpr DWORD kLabelInGroup = 0x50000000;
static_assert(kLabelInGroup == (WS_CHILD | WS_VISIBLE | SS_LEFT));

constexpr DWORD kPicture = 0x5000000E;
static_assert(kPicture == (WS_CHILD | WS_VISIBLE | SS_BITMAP));

// The lines are short enough to stay well inside their labels (at about 6
// pixels a character) even with a wider stand-in for the dialog font.
constexpr ControlTemplate kControls[] = {
    {ControlClass::Button, IDOK, "OK", kDefaultButton, 0, 174, 7, 50, 14},
    {ControlClass::Static, IDC_STATIC, "Authors:", kLabel, 0, 15, 15, 30, 12},
    {ControlClass::Static, IDC_STATIC, "The Tarvelo developers", kLabelInGroup, 0, 50, 15, 111, 10},
    {ControlClass::Static, IDC_STATIC, "and contributors", kLabel, 0, 49, 25, 100, 9},
    {ControlClass::Static, IDC_STATIC, "Transmission line teaching aid", kLabel, 0, 50, 41, 154, 8},
    {ControlClass::Static, IDC_STATIC, "Free software for classrooms", kLabel, 0, 49, 51, 133, 8},
    {ControlClass::Static, IDC_STATIC, "For students everywhere", kLabel, 0, 49, 60, 132, 13},
    // The picture takes its bitmap's size, 324 x 40 pixels, whatever its units convert to.
    {.kind = ControlClass::Static,
     .id = IDC_STATIC,
     .text = "",
     .style = kPicture,
     .exStyle = 0,
     .x = 7,
     .y = 84,
     .cx = 216,
     .cy = 25,
     .imageId = IDB_NOTICE},
};

}  // namespace

constinit const platform::DialogTemplate kAboutDialogTemplate = {
    .id = IDD_ABOUTBOX,
    .extended = false,
    .style = kDialogStyle,
    .exStyle = 0,
    .helpId = 0,
    .x = 0,
    .y = 0,
    .cx = 231,
    .cy = 143,
    .menuId = 0,
    .caption = "About Tarvelo",
    // A classic template names only the size and face; weight, italic and
    // character set are the defaults such a template implies.
    .font = {.pointSize = 8, .weight = 0, .italic = false, .charSet = 1, .face = "MS Sans Serif"},
    .controls = kControls,
};

}  // namespace res
