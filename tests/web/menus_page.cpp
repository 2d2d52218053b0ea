// A program of the tests' own: the tests' menu dialog
// (tests/platform/menu_dialog.h), whose items carry check marks and a group
// of radio items, for the browser test (e2e/controls_e2e.mjs) to read as a
// screen reader would.
#include "menu_dialog.h"
#include "platform/framework/resources.h"

namespace {

class MenusApp : public CWinApp {
public:
    MenusApp() : CWinApp("menus_page") {}

    BOOL InitInstance() override {
        menu_dialog::MenuDialog dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        m_pMainWnd = nullptr;
        return FALSE;
    }
};

const platform::ResourceModuleRegistration kResources(menu_dialog::Resources());
MenusApp theApp;

}  // namespace
