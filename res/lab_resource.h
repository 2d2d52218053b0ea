// The ids by which Tarvelo Lab's code and templates name its resources,
// controls and commands. IDOK, IDCANCEL and ID_HELP come with the framework.
#pragma once

#include "platform/framework/win_messages.h"

// Dialogs
inline constexpr int IDD_LAB_DIALOG = 202;
inline constexpr int IDD_LAB_ABOUTBOX = 230;

// Menu and icon
inline constexpr int IDR_LAB_MAINFRAME = 228;
inline constexpr int IDR_LAB_MENU = 229;

// Controls of both lessons
inline constexpr int IDC_LAB_START = 1100;
inline constexpr int IDC_LAB_STEP = 1101;
inline constexpr int IDC_LAB_RESET = 1102;  // lesson 2 only
inline constexpr int IDC_LAB_SPEED = 1103;
inline constexpr int IDC_LAB_SPEED_TEXT = 1104;
inline constexpr int IDC_LAB_MESSAGE = 1105;

// Lesson 1: standing waves
inline constexpr int IDC_LOAD_RESISTANCE = 1110;
inline constexpr int IDC_LOAD_REACTANCE = 1111;
inline constexpr int IDC_LINE_IMPEDANCE = 1112;
inline constexpr int IDC_PRESET = 1113;
inline constexpr int IDC_CURSOR = 1114;
inline constexpr int IDC_WAVES = 1115;
inline constexpr int IDC_SMITH_CHART = 1116;
inline constexpr int IDC_PHASORS = 1117;
inline constexpr int IDC_REFLECTION_VALUE = 1120;
inline constexpr int IDC_VSWR_VALUE = 1121;
inline constexpr int IDC_RETURN_LOSS_VALUE = 1122;
inline constexpr int IDC_LAB_VMIN_VALUE = 1123;
inline constexpr int IDC_LAB_VMAX_VALUE = 1124;
inline constexpr int IDC_FIRST_MINIMUM_VALUE = 1125;
inline constexpr int IDC_FIRST_MAXIMUM_VALUE = 1126;
inline constexpr int IDC_CURSOR_DISTANCE_VALUE = 1127;
inline constexpr int IDC_CURSOR_REFLECTION_VALUE = 1128;
inline constexpr int IDC_CURSOR_IMPEDANCE_VALUE = 1129;
inline constexpr int IDC_CURSOR_VOLTAGE_VALUE = 1130;
// Lesson 1's labels, shown and hidden with it.
inline constexpr int IDC_STANDING_LABEL_FIRST = 1140;
inline constexpr int IDC_STANDING_LABEL_LAST = 1159;

// Lesson 2: pulses and reflections
inline constexpr int IDC_SOURCE_VOLTAGE = 1160;
inline constexpr int IDC_SOURCE_RESISTANCE = 1161;
inline constexpr int IDC_PULSE_LINE_IMPEDANCE = 1162;
inline constexpr int IDC_PULSE_LOAD_RESISTANCE = 1163;
inline constexpr int IDC_PULSE_WIDTH = 1164;
inline constexpr int IDC_WAVEFORM = 1165;
inline constexpr int IDC_TIME = 1166;
inline constexpr int IDC_PROBE = 1167;
inline constexpr int IDC_LINE_VIEW = 1168;
inline constexpr int IDC_BOUNCE_DIAGRAM = 1169;
inline constexpr int IDC_PROBE_PLOT = 1170;
inline constexpr int IDC_SOURCE_GAMMA_VALUE = 1171;
inline constexpr int IDC_LOAD_GAMMA_VALUE = 1172;
inline constexpr int IDC_FIRST_WAVE_VALUE = 1173;
inline constexpr int IDC_FINAL_VOLTAGE_VALUE = 1174;
inline constexpr int IDC_TIME_VALUE = 1175;
inline constexpr int IDC_PROBE_POSITION_VALUE = 1176;
inline constexpr int IDC_PROBE_VOLTAGE_VALUE = 1177;
// Lesson 2's labels, shown and hidden with it.
inline constexpr int IDC_PULSE_LABEL_FIRST = 1180;
inline constexpr int IDC_PULSE_LABEL_LAST = 1199;

// Labels that no code addresses
inline constexpr int IDC_STATIC = -1;

// Menu commands; Quit carries IDCANCEL and Help ID_HELP
inline constexpr int ID_LESSON_STANDING_WAVES = 32801;
inline constexpr int ID_LESSON_PULSES = 32802;
inline constexpr int ID_LAB_ABOUT = 32803;
