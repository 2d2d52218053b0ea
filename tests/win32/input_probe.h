// A test's hands on the system's own windows, from the Windows API apart
// from the framework's headers: messages posted as the system posts input
// (they go through the thread's queue and the dialog manager when the
// framework's pump takes them), and what the system's controls hold.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace probe {

// A key pressed and let go on `window`: WM_KEYDOWN, then WM_KEYUP.
void PostKey(void* window, unsigned vk);
// A key pressed and let go with Alt held: WM_SYSKEYDOWN, then WM_SYSKEYUP.
void PostAltKey(void* window, unsigned vk);
// A character typed into `window` (WM_CHAR).
void PostChar(void* window, wchar_t c);
// A mouse message to `window` at a point in its device pixels, with MK_ flags.
void PostMouse(void* window, unsigned message, int x, int y, unsigned keys);
// A menu item's command, as the system posts it when the item is chosen.
void PostMenuCommand(void* window, unsigned id);
void Focus(void* window);
void* Focused();

// The pointer to the screen's top left corner, away from the centred
// dialogs, so that no window appearing under it hears a move the test did
// not make.
void ParkPointer();

// The window with the mouse capture; the system taking it away.
void* CaptureHolder();
void DropCapture();

int TrackbarPos(void* trackbar);
int TrackbarMax(void* trackbar);
std::vector<std::wstring> ComboItems(void* combo);
int ComboSelection(void* combo);
// The system edit box's selection: its first end and the one after it.
std::pair<int, int> EditSelection(void* edit);
// A pixel of a window as it shows it, 0x00BBGGRR.
unsigned WindowPixel(void* window, int x, int y);

// The system's numbers of the messages, codes and styles that the
// framework defines for its programs, by name.
std::vector<std::pair<std::string, long long>> SystemConstants();

}  // namespace probe
