// The records of Tarvelo Lab's resource module, one file each, gathered and
// registered by lab_resource_module.cpp. Declared here so that tests can read
// them without the registration.
#pragma once

#include <cstddef>

#include "platform/framework/resource_types.h"

namespace res {

extern const platform::DialogTemplate kLabDialogTemplate;       // IDD_LAB_DIALOG
extern const platform::DialogTemplate kLabAboutDialogTemplate;  // IDD_LAB_ABOUTBOX
extern const platform::MenuTemplate kLabMenu;                   // IDR_LAB_MENU
extern const platform::VersionRecord kLabVersionRecord;

}  // namespace res

// The bytes of the icon file, embedded at build time.
extern const unsigned char res_tarvelo_lab_ico[];  // IDR_LAB_MAINFRAME
extern const std::size_t res_tarvelo_lab_ico_size;
