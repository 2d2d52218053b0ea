// The records of the program's resource module, one file each, gathered and
// registered by resource_module.cpp. Declared here so that tests can read them
// without the registration.
#pragma once

#include <cstddef>

#include "platform/framework/resource_types.h"

namespace res {

extern const platform::DialogTemplate kWaveDialogTemplate;   // IDD_WAVE_DIALOG
extern const platform::DialogTemplate kAboutDialogTemplate;  // IDD_ABOUTBOX
extern const platform::MenuTemplate kMainMenu;               // IDR_MAINMENU
extern const platform::VersionRecord kVersionRecord;

}  // namespace res

// The bytes of the image files, embedded at build time.
extern const unsigned char res_tarvelo_ico[];  // IDR_MAINFRAME
extern const std::size_t res_tarvelo_ico_size;
extern const unsigned char res_sine_wave_ico[];  // IDI_SINE_WAVE
extern const std::size_t res_sine_wave_ico_size;
extern const unsigned char res_notice_bmp[];  // IDB_NOTICE
extern const std::size_t res_notice_bmp_size;
