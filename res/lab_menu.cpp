// Tarvelo Lab's menu bar: File, the two lessons, and Help. Quit carries
// IDCANCEL so that it ends the dialog exactly as Escape does.
#include "platform/framework/resource_types.h"
#include "platform/framework/win_styles.h"
#include "res/lab_resource.h"
#include "res/lab_resource_data.h"

namespace res {
namespace {

using platform::MenuItemTemplate;

constexpr MenuItemTemplate kFileMenu[] = {
    {"&Quit", IDCANCEL, MF_END},
};

constexpr MenuItemTemplate kLessonMenu[] = {
    {"&Standing waves", ID_LESSON_STANDING_WAVES, MF_STRING},
    {"&Pulses and reflections", ID_LESSON_PULSES, MF_END},
};

constexpr MenuItemTemplate kHelpMenu[] = {
    {"Help &Topics", ID_HELP, MF_STRING},
    {"", 0, MF_SEPARATOR},
    {"&About Tarvelo Lab", ID_LAB_ABOUT, MF_END},
};

constexpr MenuItemTemplate kMenuBar[] = {
    {"&File", 0, MF_POPUP, kFileMenu},
    {"&Lesson", 0, MF_POPUP, kLessonMenu},
    {"&Help", 0, MF_POPUP | MF_END, kHelpMenu},
};

}  // namespace

constinit const platform::MenuTemplate kLabMenu = {IDR_LAB_MENU, kMenuBar};

}  // namespace res
