// The main dialog: the load impedance box and Start/Stop button at the top, the
// readouts at the bottom, and the labels of the three strips on the right. The
// strips themselves are drawn, not controls, so the space between stays empty.
#include "platform/framework/resource_types.h"
#include "platform/framework/win_styles.h"
#include "res/resource.h"
#include "res/resource_data.h"

namespace res {
namespace {

using platform::ControlClass;
using platform::ControlTemplate;

// No minimise, maximise or modal frame, and no centring style: the framework
// centres the dialog itself. No WS_CLIPCHILDREN, because the strips are drawn on
// the dialog and must not be clipped by the controls.
constexpr DWORD kDialogStyle = 0x90CC0040;
static_assert(kDialogStyle ==
              (WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT));

constexpr DWORD kPushButton = 0x50010000;
static_assert(kPushButton == (WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON));

constexpr DWORD kEditBox = 0x50810080;
static_assert(kEditBox ==
              (WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL));

constexpr DWORD kLabel = 0x50020000;
static_assert(kLabel == (WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT));

constexpr DWORD kReadout = 0x50021000;
static_assert(kReadout == (kLabel | SS_SUNKEN));

// Template order is tab and drawing order. The Start/Stop button comes first so
// that it has the focus when the dialog opens, and no button is a default push
// button, so Enter in the edit box sends IDOK.
constexpr ControlTemplate kControls[] = {
    {ControlClass::Button, IDC_START, "Start", kPushButton, 0, 228, 6, 62, 16},
    {ControlClass::Edit, IDC_LOAD_IMPEDANCE, "", kEditBox, 0, 30, 10, 34, 12},
    {ControlClass::Static, IDC_STATIC, "Load Impedance", kLabel, 0, 6, 0, 102, 10},
    // Captions of the readouts.
    {ControlClass::Static, IDC_STATIC, "Zo", kLabel, 0, 28, 258, 14, 8},
    {ControlClass::Static, IDC_STATIC, "ZL", kLabel, 0, 56, 258, 14, 10},
    {ControlClass::Static, IDC_STATIC, "Reflection Coefficient", kLabel, 0, 98, 258, 76, 10},
    {ControlClass::Static, IDC_STATIC, "Vmin", kLabel, 0, 204, 258, 18, 10},
    {ControlClass::Static, IDC_STATIC, "Vmax", kLabel, 0, 254, 258, 20, 10},
    // Readouts: the line's fixed characteristic impedance, then the four that
    // each Start/Stop press fills in.
    {ControlClass::Static, IDC_STATIC, "75", kReadout, 0, 24, 274, 18, 10},
    {ControlClass::Static, IDC_ZL_VALUE, "", kReadout, 0, 54, 274, 18, 10},
    {ControlClass::Static, IDC_GAMMA_VALUE, "", kReadout, 0, 96, 274, 78, 10},
    {ControlClass::Static, IDC_VMIN_VALUE, "", kReadout, 0, 198, 274, 28, 10},
    {ControlClass::Static, IDC_VMAX_VALUE, "", kReadout, 0, 250, 274, 28, 10},
    // Strip labels, each level with its strip's axis row; the last wraps to two lines.
    {ControlClass::Static, IDC_STATIC, "V+", kLabel, 0, 295, 56, 14, 10},
    {ControlClass::Static, IDC_STATIC, "V-", kLabel, 0, 295, 134, 13, 12},
    {ControlClass::Static, IDC_STATIC, "(V+) + (V-)", kLabel, 0, 293, 209, 34, 20},
};

}  // namespace

constinit const platform::DialogTemplate kWaveDialogTemplate = {
    .id = IDD_WAVE_DIALOG,
    .extended = true,
    .style = kDialogStyle,
    .exStyle = WS_EX_APPWINDOW,  // a task-bar button
    .helpId = 0,
    .x = 0,
    .y = 0,
    .cx = 327,
    .cy = 292,
    .menuId = IDR_MAINMENU,
    .caption = "Tarvelo",
    .font = {.pointSize = 8, .weight = 0, .italic = false, .charSet = 1, .face = "MS Sans Serif"},
    .controls = kControls,
};

}  // namespace res
