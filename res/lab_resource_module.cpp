// Gathers Tarvelo Lab's resource records into its resource module and
// registers it during static initialisation, before the application object
// needs any of them.
#include <span>

#include "platform/framework/resource_types.h"
#include "platform/framework/resources.h"
#include "res/lab_resource.h"
#include "res/lab_resource_data.h"

namespace res {
namespace {

// The records of the other files are constant-initialised (constinit), so
// these copies are complete whenever this file's initialisation runs.
const platform::DialogTemplate kDialogs[] = {kLabDialogTemplate, kLabAboutDialogTemplate};

const platform::MenuTemplate kMenus[] = {kLabMenu};

const platform::BinaryResource kIcons[] = {
    {IDR_LAB_MAINFRAME, std::span(res_tarvelo_lab_ico, res_tarvelo_lab_ico_size)},
};

const platform::ResourceModule kModule = {
    .dialogs = kDialogs,
    .menus = kMenus,
    .icons = kIcons,
    .bitmaps = {},
    .version = &kLabVersionRecord,
};

const platform::ResourceModuleRegistration kRegistration(kModule);

}  // namespace
}  // namespace res
