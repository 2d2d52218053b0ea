// The ids by which the program's code and templates name its resources,
// controls and commands. IDOK and IDCANCEL come with the framework.
#pragma once

#include "platform/framework/win_messages.h"

// Dialogs
inline constexpr int IDD_WAVE_DIALOG = 102;
inline constexpr int IDD_ABOUTBOX = 130;

// Menu, icons and bitmap
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDR_MAINMENU = 129;
inline constexpr int IDB_NOTICE = 133;
inline constexpr int IDI_SINE_WAVE = 134;

// Controls of the main dialog
inline constexpr int IDC_START = 1000;
inline constexpr int IDC_LOAD_IMPEDANCE = 1003;
inline constexpr int IDC_ZL_VALUE = 1004;
inline constexpr int IDC_GAMMA_VALUE = 1005;
inline constexpr int IDC_VMIN_VALUE = 1006;
inline constexpr int IDC_VMAX_VALUE = 1007;

// Labels that no code addresses
inline constexpr int IDC_STATIC = -1;

// Menu commands; Quit carries IDCANCEL
inline constexpr int ID_FILE_ACCUMULATE = 32771;
inline constexpr int ID_FILE_ABOUT = 32772;
