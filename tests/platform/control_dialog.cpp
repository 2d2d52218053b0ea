#include "control_dialog.h"

#include <utility>

#include "platform/testing/script.h"

namespace control_dialog {
namespace {

using platform::ControlClass;
using platform::ControlTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kLabel = kChild | SS_LEFT;

constexpr ControlTemplate kControls[] = {
    {ControlClass::Static, -1, "Speed", kLabel, 0, 7, 7, 40, 10},
    {ControlClass::Trackbar, IDC_SLIDER, "", kChild | WS_TABSTOP | TBS_AUTOTICKS, 0, 50, 5, 100,
     20},
    {ControlClass::Static, -1, "Preset", kLabel, 0, 7, 30, 40, 10},
    {ControlClass::ComboBox, IDC_LIST, "", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
     50, 28, 100, 60},
    {ControlClass::Static, -1, "Name", kLabel, 0, 7, 52, 40, 10},
    {ControlClass::Edit, IDC_BOX, "", kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 50, 50,
     100, 12},
    {ControlClass::DrawnArea, IDC_AREA, "", kChild | WS_TABSTOP, 0, 7, 70, 120, 40},
    {ControlClass::Static, IDC_TEXT, "Over the surface", kLabel, 0, 7, 120, 80, 10},
    {ControlClass::Button, IDOK, "OK", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 150, 100, 40, 14},
};

constexpr platform::DialogTemplate kTemplate{
    0,        false,      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,        0,          0,
    0,        200,        140,
    0,        "Controls", {8, 0, false, 1, "MS Sans Serif"},
    kControls};

}  // namespace

ControlDialog::ControlDialog() : CDialog(0) {
    InitModalIndirect(&kTemplate);
}

void ControlDialog::Note(std::string entry) {
    log.push_back(std::move(entry));
    if (showLog) {
        std::string shown;
        for (const std::string& each : log) {
            shown += (shown.empty() ? "" : " | ") + each;
        }
        SetDlgItemText(IDC_TEXT, shown.c_str());
    }
}

std::vector<std::string> ControlDialog::TakeLog() {
    return std::exchange(log, {});
}

const MessageMap* ControlDialog::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        OnWmPaint<&ControlDialog::OnPaint>(),
        OnWmHScroll<&ControlDialog::OnHScroll>(),
        OnCbnSelchange<&ControlDialog::OnListChange>(IDC_LIST),
        OnCbnDropdown<&ControlDialog::OnListOpen>(IDC_LIST),
        OnCbnCloseup<&ControlDialog::OnListClose>(IDC_LIST),
        OnEnChange<&ControlDialog::OnBoxChange>(IDC_BOX),
        OnControl<&ControlDialog::OnAreaFocus>(DAN_SETFOCUS, IDC_AREA),
        OnControl<&ControlDialog::OnAreaBlur>(DAN_KILLFOCUS, IDC_AREA),
        OnWmKeyDown<&ControlDialog::OnKeyDown>(),
        OnWmKeyUp<&ControlDialog::OnKeyUp>(),
        OnWmLButtonDown<&ControlDialog::OnLButtonDown>(),
        OnWmMouseMove<&ControlDialog::OnMouseMove>(),
        OnWmLButtonUp<&ControlDialog::OnLButtonUp>(),
        OnWmCaptureChanged<&ControlDialog::OnCaptureChanged>(),
    };
    static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
    return &kMap;
}

void ControlDialog::OnOK() {
    Note("ok");
    CDialog::OnOK();
}

void ControlDialog::OnCancel() {
    Note("cancel");
    CDialog::OnCancel();
}

void ControlDialog::OnPaint() {
    CPaintDC dc(this);
    dc.FillSolidRect(&kAreaRect, kAreaColour);
}

void ControlDialog::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
    const bool fromSlider = pScrollBar != nullptr && pScrollBar == GetDlgItem(IDC_SLIDER);
    Note("hscroll " + std::to_string(nSBCode) + " " + std::to_string(nPos) +
         (fromSlider ? "" : " from elsewhere"));
}

void ControlDialog::OnListChange() {
    Note("selchange " + std::to_string(List().GetCurSel()));
}
void ControlDialog::OnListOpen() {
    Note("dropdown");
}
void ControlDialog::OnListClose() {
    Note("closeup");
}

void ControlDialog::OnBoxChange() {
    std::string text;
    GetDlgItemText(IDC_BOX, text);
    Note("change " + text);
}

void ControlDialog::OnAreaFocus() {
    Note("setfocus");
}
void ControlDialog::OnAreaBlur() {
    Note("killfocus");
}

void ControlDialog::OnKeyDown(UINT nChar, UINT nRepCnt, UINT) {
    Note("keydown " + std::to_string(nChar) + " x" + std::to_string(nRepCnt));
}
void ControlDialog::OnKeyUp(UINT nChar, UINT, UINT) {
    Note("keyup " + std::to_string(nChar));
}

void ControlDialog::Mouse(const char* what, UINT nFlags, CPoint point) {
    Note(std::string(what) + " " + std::to_string(nFlags) + " " + std::to_string(point.x) + "," +
         std::to_string(point.y));
}

void ControlDialog::OnLButtonDown(UINT nFlags, CPoint point) {
    Mouse("down", nFlags, point);
    if (captureOnPress) {
        SetCapture();
    }
}

void ControlDialog::OnMouseMove(UINT nFlags, CPoint point) {
    Mouse("move", nFlags, point);
}

void ControlDialog::OnLButtonUp(UINT nFlags, CPoint point) {
    Mouse("up", nFlags, point);
    if (GetCapture() == this) {
        ReleaseCapture();
    }
}

void ControlDialog::OnCaptureChanged(CWnd* pWnd) {
    Note(pWnd == nullptr ? "capture lost" : "capture taken");
}

}  // namespace control_dialog

void control_dialog::InControlDialog(const std::function<void(ControlDialog&)>& step) {
    ControlDialog dialog;
    platform::testing::Script script;
    script.Then([&] {
        dialog.log.clear();
        step(dialog);
        dialog.EndDialog(IDCANCEL);
    });
    script.Run([&] { dialog.DoModal(); });
}
