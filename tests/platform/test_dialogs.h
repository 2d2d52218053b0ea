// Small dialogs and an application of the tests' own, to exercise the
// framework: a main dialog with a menu, a button, an edit box and statics; an
// owned box; a dialog with a default button; and the resource module.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/framework.h"
#include "platform/framework/resource_types.h"

namespace test_dialogs {

inline constexpr int IDD_MAIN = 100;
inline constexpr int IDD_BOX = 200;
inline constexpr int IDD_DEFAULT_BUTTON = 201;
inline constexpr int IDD_PICTURES = 202;
inline constexpr int IDR_MENU = 300;
inline constexpr int IDI_GOOD = 400;
inline constexpr int IDI_CORRUPT = 401;
inline constexpr int IDB_GOOD = 402;
inline constexpr int IDB_CORRUPT = 403;

inline constexpr int IDC_GO = 10;
inline constexpr int IDC_EDIT = 11;
inline constexpr int IDC_LABEL = 12;
inline constexpr int IDC_TWO = 13;
inline constexpr int IDC_READOUT = 14;
inline constexpr int IDC_GOOD_PICTURE = 30;
inline constexpr int IDC_CORRUPT_PICTURE = 31;

inline constexpr UINT ID_OPEN_BOX = 32800;     // handled by the main dialog
inline constexpr UINT ID_APP_COMMAND = 32801;  // handled by the application
inline constexpr UINT ID_NOBODY = 32802;       // handled by no one

// The main dialog's client area in pixels: 200 x 150 units.
inline constexpr int kClientWidth = 300;
inline constexpr int kClientHeight = 244;

// Makes the tests' resources the current resource module while it lives.
class Resources {
public:
    Resources();
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

private:
    const platform::ResourceModule* previous_;
};

// The tests' main dialog. It records what reaches its handlers, and paints a
// black frame around its client area so that tests can see that it painted.
class MainDialog : public CDialog {
public:
    explicit MainDialog(UINT templateId = IDD_MAIN) : CDialog(templateId) {}

    std::vector<std::string> log;
    int timerTicks = 0;
    int paints = 0;
    BOOL paintErased = FALSE;
    RECT paintArea{};
    CDialog* box = nullptr;  // what ID_OPEN_BOX runs

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    void OnPaint();
    void OnTimer(UINT nIDEvent);
    void OnGo();
    void OnTwo();
    void OnOpenBox();
};

// The tests' application. It handles ID_APP_COMMAND and routes F1 to the
// framework's help handler.
class TestApp : public CWinApp {
public:
    TestApp() : CWinApp("TestApp") {}
    BOOL InitInstance() override { return FALSE; }

    std::vector<std::string> log;

    static const MessageMap* GetThisMessageMap();
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    void OnAppCommand();
};

// Runs the main dialog, with the tests' resources and application, with one
// step of a script in it, then closes it with Escape.
void InMainDialog(const std::function<void(MainDialog&)>& step);

}  // namespace test_dialogs
