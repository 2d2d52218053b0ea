// Gathers the resource records into the program's resource module and registers
// it during static initialisation, before the application object needs any of them.
#include <span>

#include "platform/framework/resource_types.h"
#include "platform/framework/resources.h"
#include "res/resource.h"
#include "res/resource_data.h"

namespace res {
namespace {

// The records of the other files are constant-initialised (constinit), so these
// copies are complete whenever this file's initialisation runs; within this file
// they are initialised in order, before the registration below.
const platform::DialogTemplate kDialogs[] = {kWaveDialogTemplate, kAboutDialogTemplate};

const platform::MenuTemplate kMenus[] = {kMainMenu};

const platform::BinaryResource kIcons[] = {
    {IDR_MAINFRAME, std::span(res_tarvelo_ico, res_tarvelo_ico_size)},
    {IDI_SINE_WAVE, std::span(res_sine_wave_ico, res_sine_wave_ico_size)},
};

const platform::BinaryResource kBitmaps[] = {
    {IDB_NOTICE, std::span(res_notice_bmp, res_notice_bmp_size)},
};

const platform::ResourceModule kModule = {
    .dialogs = kDialogs,
    .menus = kMenus,
    .icons = kIcons,
    .bitmaps = kBitmaps,
    .version = &kVersionRecord,
};

const platform::ResourceModuleRegistration kRegistration(kModule);

}  // namespace
}  // namespace res
