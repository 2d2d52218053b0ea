#include "test_dialogs.h"

#include "image_files.h"
#include "platform/framework/resources.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"

namespace test_dialogs {
namespace {

using platform::ControlClass;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::FontSpec;
using platform::MenuItemTemplate;

constexpr FontSpec kFont{8, 0, false, 1, "MS Sans Serif"};
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

constexpr ControlTemplate kMainControls[] = {
    {ControlClass::Button, IDC_GO, "&Go", kButton, 0, 10, 10, 50, 14},
    {ControlClass::Edit, IDC_EDIT, "", kEdit, 0, 10, 30, 60, 12},
    {ControlClass::Static, IDC_LABEL, "Label text", kLabel, 0, 10, 50, 80, 10},
    {ControlClass::Button, IDC_TWO, "Two", kButton, 0, 70, 10, 50, 14},
    {ControlClass::Static, IDC_READOUT, "", kLabel | SS_SUNKEN, 0, 10, 64, 60, 10},
};

constexpr MenuItemTemplate kFileMenu[] = {
    {"&Open box", ID_OPEN_BOX, MF_STRING},
    {"App &command", ID_APP_COMMAND, MF_STRING},
    {"", 0, MF_SEPARATOR},
    {"&Quit", IDCANCEL, MF_END},
};
constexpr MenuItemTemplate kMenuBar[] = {{"&File", 0, MF_POPUP | MF_END, kFileMenu}};
constexpr platform::MenuTemplate kMenus[] = {{IDR_MENU, kMenuBar}};

constexpr ControlTemplate kBoxControls[] = {
    {ControlClass::Button, IDOK, "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 60,
     7, 50, 14},
    {ControlClass::Static, -1, "An owned box", kLabel, 0, 7, 7, 50, 10},
};

constexpr ControlTemplate kDefaultButtonControls[] = {
    {ControlClass::Edit, IDC_EDIT, "", kEdit, 0, 10, 10, 60, 12},
    {ControlClass::Button, IDC_TWO, "Two", kButton, 0, 10, 30, 50, 14},
    {ControlClass::Button, IDC_GO, "&Go", kButton | BS_DEFPUSHBUTTON, 0, 70, 30, 50, 14},
};

constexpr ControlTemplate kPictureControls[] = {
    {ControlClass::Static, IDC_GOOD_PICTURE, "", WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 7, 7, 10, 10,
     0, IDB_GOOD},
    {ControlClass::Static, IDC_CORRUPT_PICTURE, "", WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 7, 40, 10,
     10, 0, IDB_CORRUPT},
};

constexpr DWORD kMainStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT;
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr DialogTemplate kDialogs[] = {
    {IDD_MAIN, true, kMainStyle, 0, 0, 0, 0, 200, 150, IDR_MENU, "Main", kFont, kMainControls},
    {IDD_BOX, false, kBoxStyle, 0, 0, 0, 0, 120, 40, 0, "Box", kFont, kBoxControls},
    {IDD_DEFAULT_BUTTON, false, kBoxStyle, 0, 0, 0, 0, 130, 60, 0, "Default", kFont,
     kDefaultButtonControls},
    {IDD_PICTURES, false, kBoxStyle, 0, 0, 0, 0, 130, 80, 0, "Pictures", kFont, kPictureControls},
};

const image_files::Bytes& GoodIcon() {
    using namespace image_files;
    static const Bytes bytes = IconFile({IconDib(FourBitIcon(16, 3)), IconDib(FourBitIcon(32, 2))});
    return bytes;
}

const image_files::Bytes& GoodBitmap() {
    using namespace image_files;
    static const Bytes bytes =
        BitmapFile(TestImage{.width = 21,
                             .height = 9,
                             .bitCount = 8,
                             .palette = DistinctColours(256),
                             .value = [](int x, int y) { return std::uint32_t(x + y); }},
                   false);
    return bytes;
}

const unsigned char kCorrupt[] = {'B', 'M', 0, 0, 1, 0, 0, 0, 0, 0, 0xFF, 0xFF};

const platform::ResourceModule& Module() {
    static const platform::BinaryResource icons[] = {
        {IDI_GOOD, GoodIcon()},
        {IDI_CORRUPT, kCorrupt},
    };
    static const platform::BinaryResource bitmaps[] = {
        {IDB_GOOD, GoodBitmap()},
        {IDB_CORRUPT, kCorrupt},
    };
    static const platform::ResourceModule module{kDialogs, kMenus, icons, bitmaps, nullptr};
    return module;
}

}  // namespace

Resources::Resources() : previous_(platform::SetResourceModule(&Module())) {}
Resources::~Resources() {
    platform::SetResourceModule(previous_);
}

const MessageMap* MainDialog::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        OnWmPaint<&MainDialog::OnPaint>(),
        OnWmTimer<&MainDialog::OnTimer>(),
        OnBnClicked<&MainDialog::OnGo>(IDC_GO),
        OnBnClicked<&MainDialog::OnTwo>(IDC_TWO),
        OnCommand<&MainDialog::OnOpenBox>(ID_OPEN_BOX),
    };
    static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
    return &kMap;
}

void MainDialog::OnPaint() {
    CPaintDC dc(this);
    ++paints;
    paintErased = dc.m_ps.fErase;
    paintArea = dc.m_ps.rcPaint;
    log.push_back("paint");
    RECT client;
    GetClientRect(&client);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&client);
}

void MainDialog::OnTimer(UINT nIDEvent) {
    ++timerTicks;
    log.push_back("timer " + std::to_string(nIDEvent));
    Default();
}

void MainDialog::OnGo() {
    log.push_back("go");
}
void MainDialog::OnTwo() {
    log.push_back("two");
}

void MainDialog::OnOpenBox() {
    log.push_back("open box");
    if (box != nullptr) {
        box->DoModal();
    }
    log.push_back("box closed");
}

const MessageMap* TestApp::GetThisMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        OnCommand<&TestApp::OnAppCommand>(ID_APP_COMMAND),
        OnCommand<&CWinApp::OnHelp>(ID_HELP),
    };
    static constexpr MessageMap kMap{&CWinApp::GetThisMessageMap, kEntries};
    return &kMap;
}

void TestApp::OnAppCommand() {
    log.push_back("app command");
}

void InMainDialog(const std::function<void(MainDialog&)>& step) {
    Resources resources;
    TestApp app;
    MainDialog dialog;
    app.m_pMainWnd = &dialog;
    platform::testing::Script script;
    script.Then([&] {
        step(dialog);
        platform::testing::Active().Press("Escape");
    });
    script.Run([&] { dialog.DoModal(); });
}

}  // namespace test_dialogs
