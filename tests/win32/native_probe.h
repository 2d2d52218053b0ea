// What a test reads of a window straight from the Windows API, apart from
// the framework's headers (whose HWND and RECT differ from <windows.h>'s).
#pragma once

#include <string>
#include <vector>

namespace probe {

struct Rect {
    int left, top, right, bottom;
    bool operator==(const Rect&) const = default;
};

struct MenuItem {
    std::wstring text;
    unsigned id;  // 0 for a separator or a pop-up
    bool separator;
};

// The client rectangle of a window; of a control, its place in its dialog's
// client area.
Rect ClientRect(void* window);
Rect PlaceInParent(void* control);
std::wstring Text(void* window);
// The sibling before a control in the order its dialog keeps: what assistive
// technology takes a control's label from.
void* PreviousSibling(void* control);
// The dialog manager's next tab stop after `from`.
void* NextTabStop(void* dialog, void* from);
std::wstring ClassName(void* window);
// The items of the menu bar's first pop-up, and the bar's first item.
std::vector<MenuItem> FirstMenu(void* window);
std::wstring FirstMenuTitle(void* window);
// The marks of the menu bar's item with command `id`, as the system keeps
// them: GetMenuState's check, and GetMenuItemInfo's type and state.
struct MenuMark {
    bool found;
    bool checked;       // GetMenuState: MF_CHECKED
    bool radio;         // MFT_RADIOCHECK: a bullet in place of a check mark
    bool stateChecked;  // MFS_CHECKED
};
MenuMark MarkOf(void* window, unsigned id);
// How large a picture control's bitmap is.
Rect BitmapSize(void* control);
// Whether the window itself has WS_VISIBLE, and whether WS_DISABLED.
bool HasVisibleStyle(void* window);
bool HasDisabledStyle(void* window);
// The direct children of a window, in the order it keeps them.
std::vector<void*> Children(void* window);

// The font that a window draws its text with (WM_GETFONT).
struct Font {
    bool live;   // a font object that exists
    int height;  // its LOGFONT height: minus the character height in pixels
};
Font FontOf(void* window);

// Tells a window that it is now on a screen of `dpi` dots per inch, with
// the rectangle the system would suggest: its own, from its top left corner,
// scaled by the new dpi over the old.
void ChangeDpi(void* window, int oldDpi, int newDpi);

// Watches the WM_SETFONT messages that `windows` get until it is stopped.
// Each is a hand-over at which the window still has the font it drew with
// until then: healthy when that font still exists and is not the one being
// handed over (a font deleted before, whose handle a new font has taken).
void WatchFontHandOvers(const std::vector<void*>& windows);
struct HandOvers {
    int count;
    int unhealthy;
};
HandOvers StopWatchingFontHandOvers();

// The big or the small icon of a window's caption (WM_GETICON): its size,
// and for each pixel, top row first, whether its mask says transparent.
struct IconPicture {
    int width = 0;
    int height = 0;
    std::vector<bool> transparent;
};
IconPicture IconOf(void* window, bool big);
// Whether a handle is still an icon the system knows.
bool IsLiveIcon(void* icon);
void* IconHandle(void* window, bool big);

}  // namespace probe

namespace probe {

// The test library with UI Automation's notification functions
// (uia_stand_in.dll beside the test program) and what it was handed.
struct Notification {
    int calls;
    void* window;
    std::wstring text;
    std::wstring activity;
    int kind;
    int processing;
    bool ownProvider;    // raised on the provider that UiaHostProviderFromHwnd gave
    long liveProviders;  // handed out and not yet released
};
std::wstring StandInLibrary();
// Forgets what it was handed; `listening` is what UiaClientsAreListening says.
void ResetStandIn(bool listening);
Notification ReadStandIn();

}  // namespace probe
