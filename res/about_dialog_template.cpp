// The About box: OK at the top right, the credit lines on the left, and the
// notice picture underneath at its natural size.
#include "platform/framework/resource_types.h"
#include "platform/framework/win_styles.h"
#include "res/about_box.h"
#include "res/resource.h"
#include "res/resource_data.h"

namespace res {
namespace {

using platform::ControlClass;
using platform::ControlTemplate;

constexpr DWORD kLabel = kAboutBoxLabel;

// The line beside "Authors:" continues its group.
constexpr DWORD kLabelInGroup = 0x50000000;
static_assert(kLabelInGroup == (WS_CHILD | WS_VISIBLE | SS_LEFT));

constexpr DWORD kPicture = 0x5000000E;
static_assert(kPicture == (WS_CHILD | WS_VISIBLE | SS_BITMAP));

// The lines are short enough to stay well inside their labels (at about 6
// pixels a character) even with a wider stand-in for the dialog font.
constexpr ControlTemplate kControls[] = {
    kAboutBoxOk,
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

constinit const platform::DialogTemplate kAboutDialogTemplate =
    AboutBoxTemplate(IDD_ABOUTBOX, 143, "About Tarvelo", kControls);

}  // namespace res
