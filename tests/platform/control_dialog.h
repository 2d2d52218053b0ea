// A dialog of the tests' own with the controls beyond buttons, boxes and
// texts: a slider, a drop-down list, an edit box, a drawn area over the
// client surface, and a label over the client area. It logs every
// notification and client-area message it receives, and captures the mouse
// between a press and a release when told to.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/framework.h"

namespace control_dialog {

inline constexpr int IDC_SLIDER = 20;
inline constexpr int IDC_LIST = 21;
inline constexpr int IDC_BOX = 22;
inline constexpr int IDC_AREA = 23;
inline constexpr int IDC_TEXT = 24;

// Client pixels of the drawn area: 7, 70, 120 x 40 dialog units, which the
// dialog paints in this colour.
inline constexpr RECT kAreaRect{11, 114, 191, 179};
inline constexpr COLORREF kAreaColour = RGB(0, 0, 255);
// A point on the label "Over the surface", and one on the OK button.
inline constexpr POINT kOnLabel{20, 202};
inline constexpr POINT kOnButton{240, 175};

class ControlDialog : public CDialog {
public:
    ControlDialog();

    // What the dialog received, oldest first, e.g. "hscroll 1 0",
    // "selchange 21", "change 22", "down 1 50,60", "key 39", "setfocus 23".
    std::vector<std::string> log;
    bool captureOnPress = false;
    // Shows the whole log, entries joined by " | ", as the text of IDC_TEXT,
    // for a test that reads the page the dialog is on.
    bool showLog = false;

    CSliderCtrl& Slider() { return *static_cast<CSliderCtrl*>(GetDlgItem(IDC_SLIDER)); }
    CComboBox& List() { return *static_cast<CComboBox*>(GetDlgItem(IDC_LIST)); }
    // The entries logged since the last call.
    std::vector<std::string> TakeLog();

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

protected:
    // Logged as "ok" and "cancel", then ended as usual.
    void OnOK() override;
    void OnCancel() override;

    void OnPaint();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnListChange();
    void OnListOpen();
    void OnListClose();
    void OnBoxChange();
    void OnAreaFocus();
    void OnAreaBlur();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);

private:
    void Note(std::string entry);
    void Mouse(const char* what, UINT nFlags, CPoint point);
};

// Runs the dialog with `step` as the one step of a script in it; the step's
// log begins once the dialog has settled, and the dialog ends after it.
void InControlDialog(const std::function<void(ControlDialog&)>& step);

}  // namespace control_dialog
