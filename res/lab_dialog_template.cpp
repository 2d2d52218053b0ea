// Tarvelo Lab's main dialog, both lessons in one window: the boxes under
// their labels and the buttons at the top, the sliders under them, the
// message line, the three views of the open lesson, and its readouts at the
// bottom. The program shows one lesson's controls and hides the other's.
//
// Where the lessons' controls share a place, the second lesson's stand one
// unit lower (boxes and lists) or further right (sliders, readouts), with
// their labels reaching that one unit further: a label names the control
// nearest below or right of it, so each control keeps its own lesson's
// label although both are in the template. The views are drawn areas of
// their views' sizes in client pixels (9, 117 for the first, 456, 117 for
// the middle one).
#include "platform/framework/resource_types.h"
#include "platform/framework/win_controls.h"
#include "platform/framework/win_styles.h"
#include "res/lab_resource.h"
#include "res/lab_resource_data.h"

namespace res {
namespace {

using platform::ControlClass;
using platform::ControlTemplate;

// As the classic dialog: no minimise, maximise or modal frame, centred by the
// framework, and no WS_CLIPCHILDREN, as the views are drawn on the dialog.
constexpr DWORD kDialogStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT;
constexpr DWORD kPushButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kEditBox =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD kSlider = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_HORZ | TBS_BOTTOM;
constexpr DWORD kTickedSlider = kSlider | TBS_AUTOTICKS;
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
constexpr DWORD kReadout = kLabel | SS_SUNKEN;
constexpr DWORD kFocusableView = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kView = WS_CHILD | WS_VISIBLE;

constexpr int S = IDC_STANDING_LABEL_FIRST;
constexpr int P = IDC_PULSE_LABEL_FIRST;

// Template order is tab order: each lesson's boxes, its list, the buttons,
// Speed, then its sliders (and the waves in lesson 1).
constexpr ControlTemplate kControls[] = {
    // Lesson 1's boxes.
    {ControlClass::Static, S + 0, "Load resistance, ohms", kLabel, 0, 6, 4, 60, 18},
    {ControlClass::Edit, IDC_LOAD_RESISTANCE, "", kEditBox, 0, 6, 23, 56, 12},
    {ControlClass::Static, S + 1, "Load reactance, ohms", kLabel, 0, 70, 4, 60, 18},
    {ControlClass::Edit, IDC_LOAD_REACTANCE, "", kEditBox, 0, 70, 23, 56, 12},
    {ControlClass::Static, S + 2, "Line impedance, ohms", kLabel, 0, 134, 4, 60, 18},
    {ControlClass::Edit, IDC_LINE_IMPEDANCE, "", kEditBox, 0, 134, 23, 56, 12},
    // Lesson 2's boxes.
    {ControlClass::Static, P + 0, "Source voltage, volts", kLabel, 0, 6, 6, 60, 18},
    {ControlClass::Edit, IDC_SOURCE_VOLTAGE, "", kEditBox, 0, 6, 24, 56, 12},
    {ControlClass::Static, P + 1, "Source resistance, ohms", kLabel, 0, 70, 6, 60, 18},
    {ControlClass::Edit, IDC_SOURCE_RESISTANCE, "", kEditBox, 0, 70, 24, 56, 12},
    {ControlClass::Static, P + 2, "Line impedance, ohms", kLabel, 0, 134, 6, 60, 18},
    {ControlClass::Edit, IDC_PULSE_LINE_IMPEDANCE, "", kEditBox, 0, 134, 24, 56, 12},
    {ControlClass::Static, P + 3, "Load resistance, ohms", kLabel, 0, 198, 6, 60, 18},
    {ControlClass::Edit, IDC_PULSE_LOAD_RESISTANCE, "", kEditBox, 0, 198, 24, 56, 12},
    {ControlClass::Static, P + 4, "Pulse width, delays", kLabel, 0, 262, 6, 60, 18},
    {ControlClass::Edit, IDC_PULSE_WIDTH, "", kEditBox, 0, 262, 24, 56, 12},
    // The lists.
    {ControlClass::Static, S + 3, "Preset load", kLabel, 0, 198, 4, 110, 18},
    {ControlClass::ComboBox, IDC_PRESET, "", kList, 0, 198, 23, 110, 120},
    {ControlClass::Static, P + 5, "Source waveform", kLabel, 0, 326, 6, 60, 18},
    {ControlClass::ComboBox, IDC_WAVEFORM, "", kList, 0, 326, 24, 60, 60},
    // The buttons; Reset is lesson 2's.
    {ControlClass::Button, IDC_LAB_START, "Start", kPushButton, 0, 400, 21, 50, 14},
    {ControlClass::Button, IDC_LAB_STEP, "Step", kPushButton, 0, 454, 21, 50, 14},
    {ControlClass::Button, IDC_LAB_RESET, "Reset", kPushButton, 0, 508, 21, 50, 14},
    // The sliders.
    {ControlClass::Static, IDC_STATIC, "Speed", kLabel, 0, 6, 44, 24, 8},
    {ControlClass::Trackbar, IDC_LAB_SPEED, "", kTickedSlider, 0, 32, 40, 64, 16},
    {ControlClass::Static, IDC_LAB_SPEED_TEXT, "", kLabel, 0, 98, 44, 16, 8},
    {ControlClass::Static, S + 4, "Cursor", kLabel, 0, 118, 44, 26, 8},
    {ControlClass::Trackbar, IDC_CURSOR, "", kSlider, 0, 146, 40, 250, 16},
    {ControlClass::DrawnArea, IDC_WAVES, "", kFocusableView, 0, 6, 72, 293, 160},
    {ControlClass::Static, P + 6, "Time", kLabel, 0, 118, 44, 29, 8},
    {ControlClass::Trackbar, IDC_TIME, "", kSlider, 0, 147, 40, 170, 16},
    {ControlClass::Static, P + 7, "Probe position", kLabel, 0, 326, 44, 52, 8},
    {ControlClass::Trackbar, IDC_PROBE, "", kTickedSlider, 0, 378, 40, 150, 16},
    // What a box with bad text takes.
    {ControlClass::Static, IDC_LAB_MESSAGE, "", kLabel, 0, 6, 60, 588, 9},
    // The other views.
    {ControlClass::DrawnArea, IDC_SMITH_CHART, "", kView, 0, 304, 72, 173, 160},
    {ControlClass::DrawnArea, IDC_PHASORS, "", kView, 0, 484, 72, 107, 99},
    {ControlClass::DrawnArea, IDC_LINE_VIEW, "", kView, 0, 6, 72, 293, 68},
    {ControlClass::DrawnArea, IDC_BOUNCE_DIAGRAM, "", kView, 0, 304, 72, 173, 160},
    {ControlClass::DrawnArea, IDC_PROBE_PLOT, "", kView, 0, 6, 146, 293, 92},
    // Lesson 1's readouts: the load's, the envelope's, the cursor's.
    {ControlClass::Static, S + 5, "Reflection coefficient", kLabel, 0, 6, 244, 100, 10},
    {ControlClass::Static, IDC_REFLECTION_VALUE, "", kReadout, 0, 108, 244, 84, 10},
    {ControlClass::Static, S + 6, "VSWR", kLabel, 0, 6, 257, 100, 10},
    {ControlClass::Static, IDC_VSWR_VALUE, "", kReadout, 0, 108, 257, 84, 10},
    {ControlClass::Static, S + 7, "Return loss", kLabel, 0, 6, 270, 100, 10},
    {ControlClass::Static, IDC_RETURN_LOSS_VALUE, "", kReadout, 0, 108, 270, 84, 10},
    {ControlClass::Static, S + 8, "Vmin", kLabel, 0, 198, 244, 100, 10},
    {ControlClass::Static, IDC_LAB_VMIN_VALUE, "", kReadout, 0, 300, 244, 84, 10},
    {ControlClass::Static, S + 9, "Vmax", kLabel, 0, 198, 257, 100, 10},
    {ControlClass::Static, IDC_LAB_VMAX_VALUE, "", kReadout, 0, 300, 257, 84, 10},
    {ControlClass::Static, S + 10, "First minimum from the load", kLabel, 0, 198, 270, 100, 10},
    {ControlClass::Static, IDC_FIRST_MINIMUM_VALUE, "", kReadout, 0, 300, 270, 84, 10},
    {ControlClass::Static, S + 11, "First maximum from the load", kLabel, 0, 198, 283, 100, 10},
    {ControlClass::Static, IDC_FIRST_MAXIMUM_VALUE, "", kReadout, 0, 300, 283, 84, 10},
    {ControlClass::Static, S + 12, "Cursor distance from the load", kLabel, 0, 390, 244, 118, 10},
    {ControlClass::Static, IDC_CURSOR_DISTANCE_VALUE, "", kReadout, 0, 510, 244, 84, 10},
    {ControlClass::Static, S + 13, "Reflection coefficient at the cursor", kLabel, 0, 390, 257, 118,
     10},
    {ControlClass::Static, IDC_CURSOR_REFLECTION_VALUE, "", kReadout, 0, 510, 257, 84, 10},
    {ControlClass::Static, S + 14, "Impedance at the cursor", kLabel, 0, 390, 270, 118, 10},
    {ControlClass::Static, IDC_CURSOR_IMPEDANCE_VALUE, "", kReadout, 0, 510, 270, 84, 10},
    {ControlClass::Static, S + 15, "Voltage amplitude at the cursor", kLabel, 0, 390, 283, 118, 10},
    {ControlClass::Static, IDC_CURSOR_VOLTAGE_VALUE, "", kReadout, 0, 510, 283, 84, 10},
    // Lesson 2's readouts: the line's, then the time's and the probe's.
    {ControlClass::Static, P + 8, "Source reflection coefficient", kLabel, 0, 6, 244, 103, 10},
    {ControlClass::Static, IDC_SOURCE_GAMMA_VALUE, "", kReadout, 0, 109, 244, 83, 10},
    {ControlClass::Static, P + 9, "Load reflection coefficient", kLabel, 0, 6, 257, 103, 10},
    {ControlClass::Static, IDC_LOAD_GAMMA_VALUE, "", kReadout, 0, 109, 257, 83, 10},
    {ControlClass::Static, P + 10, "First wave", kLabel, 0, 6, 270, 103, 10},
    {ControlClass::Static, IDC_FIRST_WAVE_VALUE, "", kReadout, 0, 109, 270, 83, 10},
    {ControlClass::Static, P + 11, "Final voltage", kLabel, 0, 6, 283, 103, 10},
    {ControlClass::Static, IDC_FINAL_VOLTAGE_VALUE, "", kReadout, 0, 109, 283, 83, 10},
    {ControlClass::Static, P + 12, "Time", kLabel, 0, 198, 244, 103, 10},
    {ControlClass::Static, IDC_TIME_VALUE, "", kReadout, 0, 301, 244, 83, 10},
    {ControlClass::Static, P + 13, "Probe position", kLabel, 0, 198, 257, 103, 10},
    {ControlClass::Static, IDC_PROBE_POSITION_VALUE, "", kReadout, 0, 301, 257, 83, 10},
    {ControlClass::Static, P + 14, "Voltage at the probe", kLabel, 0, 198, 270, 103, 10},
    {ControlClass::Static, IDC_PROBE_VOLTAGE_VALUE, "", kReadout, 0, 301, 270, 83, 10},
};

static_assert(S + 15 <= IDC_STANDING_LABEL_LAST && P + 14 <= IDC_PULSE_LABEL_LAST);

}  // namespace

constinit const platform::DialogTemplate kLabDialogTemplate = {
    .id = IDD_LAB_DIALOG,
    .extended = true,
    .style = kDialogStyle,
    .exStyle = WS_EX_APPWINDOW,  // a task-bar button
    .helpId = 0,
    .x = 0,
    .y = 0,
    .cx = 600,
    .cy = 300,
    .menuId = IDR_LAB_MENU,
    .caption = "Tarvelo Lab",
    .font = {.pointSize = 8, .weight = 0, .italic = false, .charSet = 1, .face = "MS Sans Serif"},
    .controls = kControls,
};

}  // namespace res
