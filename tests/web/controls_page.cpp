// A program of the tests' own: the tests' control dialog
// (tests/platform/control_dialog.h), its log shown in its label, its list
// filled, its slider from 0 to 20, its drawn area described and the mouse
// captured between a press and a release, for the browser test
// (e2e/controls_e2e.mjs, on a page) and the screen reader's test on Qt
// (tests/e2e/run_e2e_controls_a11y.sh) to use as a person would.
#include "control_dialog.h"

namespace {

class ControlsPage : public control_dialog::ControlDialog {
protected:
    BOOL OnInitDialog() override {
        Slider().SetRange(0, 20);
        Slider().SetPageSize(5);
        Slider().SetTicFreq(5);
        Slider().SetPos(10);
        for (const char8_t* item : {u8"short", u8"open", u8"75 + j75 \u03A9"}) {
            List().AddString(item);
        }
        List().SetCurSel(0);
        const RECT area = control_dialog::kAreaRect;
        SetAccessibleRegion(control_dialog::IDC_AREA, &area, u8"Waves",
                            u8"The test's picture, all blue");
        showLog = true;
        captureOnPress = true;
        return ControlDialog::OnInitDialog();
    }
};

class ControlsApp : public CWinApp {
public:
    ControlsApp() : CWinApp("controls_page") {}

    BOOL InitInstance() override {
        ControlsPage dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        m_pMainWnd = nullptr;
        return FALSE;
    }
};

ControlsApp theApp;

}  // namespace
