// The main dialog's menu bar: a single File menu. Quit carries IDCANCEL so that
// it ends the dialog exactly as Escape does.
#include "platform/framework/resource_types.h"
#include "platform/framework/win_styles.h"
#include "res/resource.h"
#include "res/resource_data.h"

namespace res {
namespace {

using platform::MenuItemTemplate;

constexpr MenuItemTemplate kFileMenu[] = {
    {"&Accumulate", ID_FILE_ACCUMULATE, MF_STRING},
    {"", 0, MF_SEPARATOR},
    {"About", ID_FILE_ABOUT, MF_STRING},
    {"&Quit", IDCANCEL, MF_END},
};

constexpr MenuItemTemplate kMenuBar[] = {
    {"&File", 0, MF_POPUP | MF_END, kFileMenu},
};

}  // namespace

constinit const platform::MenuTemplate kMainMenu = {IDR_MAINMENU, kMenuBar};

}  // namespace res
