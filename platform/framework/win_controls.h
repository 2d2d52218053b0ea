// The styles, messages and notifications of the controls beyond buttons,
// edit boxes and static texts: the slider (trackbar), the drop-down list
// (combo box) and the drawn area, and the edit box's change notification.
#pragma once

#include "platform/framework/win_messages.h"

// Edit box notifications (WM_COMMAND).
inline constexpr WORD EN_CHANGE = 0x0300;

// Slider styles. A slider is horizontal; without TBS_AUTOTICKS it marks its
// first and last positions only, with TBS_NOTICKS nothing.
inline constexpr DWORD TBS_HORZ = 0x0000;
inline constexpr DWORD TBS_AUTOTICKS = 0x0001;
inline constexpr DWORD TBS_BOTTOM = 0x0000;
inline constexpr DWORD TBS_TOP = 0x0004;
inline constexpr DWORD TBS_BOTH = 0x0008;
inline constexpr DWORD TBS_NOTICKS = 0x0010;

// Slider messages. A position or range outside the range is taken into it.
inline constexpr UINT TBM_GETPOS = WM_USER;
inline constexpr UINT TBM_GETRANGEMIN = WM_USER + 1;
inline constexpr UINT TBM_GETRANGEMAX = WM_USER + 2;
inline constexpr UINT TBM_SETPOS = WM_USER + 5;        // wParam: redraw; lParam: position
inline constexpr UINT TBM_SETRANGE = WM_USER + 6;      // lParam: MAKELPARAM(min, max)
inline constexpr UINT TBM_SETRANGEMIN = WM_USER + 7;   // wParam: redraw; lParam: minimum
inline constexpr UINT TBM_SETRANGEMAX = WM_USER + 8;   // wParam: redraw; lParam: maximum
inline constexpr UINT TBM_SETTICFREQ = WM_USER + 20;   // wParam: a mark every n positions
inline constexpr UINT TBM_SETPAGESIZE = WM_USER + 21;  // returns the previous page size
inline constexpr UINT TBM_GETPAGESIZE = WM_USER + 22;
inline constexpr UINT TBM_SETLINESIZE = WM_USER + 23;  // returns the previous line size
inline constexpr UINT TBM_GETLINESIZE = WM_USER + 24;

// What the user did to a slider: the low word of WM_HSCROLL's wParam. The
// high word is the position for TB_THUMBTRACK and TB_THUMBPOSITION, else 0;
// lParam is the slider's window.
inline constexpr UINT TB_LINEUP = 0;         // Left or Up: one line toward the minimum
inline constexpr UINT TB_LINEDOWN = 1;       // Right or Down
inline constexpr UINT TB_PAGEUP = 2;         // Page Up, or a click in the channel before the thumb
inline constexpr UINT TB_PAGEDOWN = 3;       // Page Down, or a click after it
inline constexpr UINT TB_THUMBPOSITION = 4;  // the thumb let go after a drag
inline constexpr UINT TB_THUMBTRACK = 5;     // the thumb dragged
inline constexpr UINT TB_TOP = 6;            // Home
inline constexpr UINT TB_BOTTOM = 7;         // End
inline constexpr UINT TB_ENDTRACK = 8;       // the key or the mouse button let go

// Combo box styles: a drop-down list is the one kind there is.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;

// Combo box messages. Texts are Windows-1252, as the A functions take them;
// CComboBox takes Unicode too.
// An edit box's selection: wParam the start and lParam the end, in
// characters; start 0 and end -1 select everything, start -1 selects nothing.
// EM_GETSEL returns MAKELONG(start, end) and writes them where wParam and
// lParam point, when they do (DWORD*).
inline constexpr UINT EM_GETSEL = 0x00B0;
inline constexpr UINT EM_SETSEL = 0x00B1;

inline constexpr UINT CB_ADDSTRING = 0x0143;  // lParam: the text; returns its index
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;     // CB_ERR without a selection
inline constexpr UINT CB_GETLBTEXT = 0x0148;     // wParam: index; lParam: a big enough buffer
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;  // wParam: index
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_SETCURSEL = 0x014E;  // wParam: index, -1 for none; CB_ERR if none
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr LRESULT CB_OKAY = 0;
inline constexpr LRESULT CB_ERR = -1;

// Combo box notifications (WM_COMMAND), for what the user does only.
inline constexpr WORD CBN_SELCHANGE = 1;  // the user chose another item
inline constexpr WORD CBN_DROPDOWN = 7;   // the list is about to open
inline constexpr WORD CBN_CLOSEUP = 8;    // the list has closed

// Drawn area notifications (WM_COMMAND): it took or lost the focus, so that
// the program draws or erases its focus mark.
inline constexpr WORD DAN_SETFOCUS = 0x0100;
inline constexpr WORD DAN_KILLFOCUS = 0x0200;
