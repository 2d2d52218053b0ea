#include "native_probe.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

namespace probe {
namespace {

HWND H(void* window) {
    return static_cast<HWND>(window);
}

}  // namespace

Rect ClientRect(void* window) {
    RECT r{};
    GetClientRect(H(window), &r);
    return Rect{r.left, r.top, r.right, r.bottom};
}

Rect PlaceInParent(void* control) {
    RECT r{};
    GetWindowRect(H(control), &r);
    MapWindowPoints(nullptr, GetParent(H(control)), reinterpret_cast<POINT*>(&r), 2);
    return Rect{r.left, r.top, r.right, r.bottom};
}

std::wstring Text(void* window) {
    wchar_t text[256] = {};
    GetWindowTextW(H(window), text, 256);
    return text;
}

void* PreviousSibling(void* control) {
    return GetWindow(H(control), GW_HWNDPREV);
}

void* NextTabStop(void* dialog, void* from) {
    return GetNextDlgTabItem(H(dialog), H(from), FALSE);
}

std::wstring ClassName(void* window) {
    wchar_t name[64] = {};
    GetClassNameW(H(window), name, 64);
    return name;
}

std::vector<MenuItem> FirstMenu(void* window) {
    std::vector<MenuItem> items;
    HMENU popup = GetSubMenu(GetMenu(H(window)), 0);
    for (int i = 0; i < GetMenuItemCount(popup); ++i) {
        wchar_t text[64] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 64;
        GetMenuItemInfoW(popup, static_cast<UINT>(i), TRUE, &info);
        items.push_back(MenuItem{text, info.wID, (info.fType & MFT_SEPARATOR) != 0});
    }
    return items;
}

MenuMark MarkOf(void* window, unsigned id) {
    HMENU bar = GetMenu(H(window));
    const UINT state = GetMenuState(bar, id, MF_BYCOMMAND);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    if (state == static_cast<UINT>(-1) || !GetMenuItemInfoW(bar, id, FALSE, &info)) {
        return MenuMark{false, false, false, false};
    }
    return MenuMark{true, (state & MF_CHECKED) != 0, (info.fType & MFT_RADIOCHECK) != 0,
                    (info.fState & MFS_CHECKED) != 0};
}

std::wstring FirstMenuTitle(void* window) {
    wchar_t text[64] = {};
    GetMenuStringW(GetMenu(H(window)), 0, text, 64, MF_BYPOSITION);
    return text;
}

Rect BitmapSize(void* control) {
    auto bitmap =
        reinterpret_cast<HBITMAP>(SendMessageW(H(control), STM_GETIMAGE, IMAGE_BITMAP, 0));
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return Rect{0, 0, info.bmWidth, info.bmHeight};
}

bool HasVisibleStyle(void* window) {
    return (GetWindowLongPtrW(H(window), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool HasDisabledStyle(void* window) {
    return (GetWindowLongPtrW(H(window), GWL_STYLE) & WS_DISABLED) != 0;
}

std::vector<void*> Children(void* window) {
    std::vector<void*> children;
    for (HWND child = GetWindow(H(window), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

Font FontOf(void* window) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(H(window), WM_GETFONT, 0, 0));
    LOGFONTW logical{};
    const bool live = font != nullptr && GetObjectType(font) == OBJ_FONT &&
                      GetObjectW(font, sizeof logical, &logical) == sizeof logical;
    return Font{live, live ? static_cast<int>(logical.lfHeight) : 0};
}

void ChangeDpi(void* window, int oldDpi, int newDpi) {
    RECT frame{};
    GetWindowRect(H(window), &frame);
    RECT suggested{frame.left, frame.top,
                   frame.left + MulDiv(frame.right - frame.left, newDpi, oldDpi),
                   frame.top + MulDiv(frame.bottom - frame.top, newDpi, oldDpi)};
    SendMessageW(H(window), WM_DPICHANGED, MAKEWPARAM(newDpi, newDpi),
                 reinterpret_cast<LPARAM>(&suggested));
}

namespace {

HandOvers handOvers{0, 0};
std::vector<HWND> watched;

LRESULT CALLBACK WatchFonts(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                            DWORD_PTR) {
    if (message == WM_SETFONT) {
        auto had = reinterpret_cast<HFONT>(DefSubclassProc(window, WM_GETFONT, 0, 0));
        ++handOvers.count;
        if (had != nullptr &&
            (GetObjectType(had) != OBJ_FONT || had == reinterpret_cast<HFONT>(wParam))) {
            ++handOvers.unhealthy;
        }
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

void WatchFontHandOvers(const std::vector<void*>& windows) {
    handOvers = HandOvers{0, 0};
    for (void* window : windows) {
        if (SetWindowSubclass(H(window), WatchFonts, 1, 0)) {
            watched.push_back(H(window));
        }
    }
}

HandOvers StopWatchingFontHandOvers() {
    for (HWND window : watched) {
        RemoveWindowSubclass(window, WatchFonts, 1);
    }
    watched.clear();
    return handOvers;
}

void* IconHandle(void* window, bool big) {
    return reinterpret_cast<void*>(
        SendMessageW(H(window), WM_GETICON, big ? ICON_BIG : ICON_SMALL, 0));
}

bool IsLiveIcon(void* icon) {
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(static_cast<HICON>(icon), &info)) {
        return false;
    }
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    return true;
}

IconPicture IconOf(void* window, bool big) {
    IconPicture picture;
    ICONINFO info{};
    auto icon = static_cast<HICON>(IconHandle(window, big));
    if (icon == nullptr || !GetIconInfo(icon, &info)) {
        return picture;
    }
    BITMAP mask{};
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    picture.width = mask.bmWidth;
    picture.height = mask.bmHeight;
    // The mask's rows as a 1-bit DIB, top row first; which of the two
    // colours is the set bit the colour table says.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } dib{};
    dib.header.biSize = sizeof dib.header;
    dib.header.biWidth = mask.bmWidth;
    dib.header.biHeight = -mask.bmHeight;
    dib.header.biPlanes = 1;
    dib.header.biBitCount = 1;
    dib.header.biCompression = BI_RGB;
    const int stride = (mask.bmWidth + 31) / 32 * 4;
    std::vector<unsigned char> bits(static_cast<std::size_t>(stride) * mask.bmHeight);
    HDC dc = GetDC(nullptr);
    const int rows = GetDIBits(dc, info.hbmMask, 0, static_cast<UINT>(mask.bmHeight), bits.data(),
                               reinterpret_cast<BITMAPINFO*>(&dib), DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    const bool setIsWhite = dib.colours[1].rgbRed != 0;
    if (rows == mask.bmHeight) {
        for (int y = 0; y < mask.bmHeight; ++y) {
            for (int x = 0; x < mask.bmWidth; ++x) {
                const bool set =
                    (bits[static_cast<std::size_t>(y) * stride + x / 8] >> (7 - x % 8)) & 1;
                picture.transparent.push_back(set == setIsWhite);
            }
        }
    }
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    return picture;
}

}  // namespace probe

namespace probe {
namespace {

HMODULE StandIn() {
    static HMODULE module = LoadLibraryW(StandInLibrary().c_str());
    return module;
}

template <typename Function>
Function StandInFunction(const char* name) {
    HMODULE module = StandIn();
    return module == nullptr
               ? nullptr
               : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

std::wstring StandInLibrary() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    folder.resize(folder.find_last_of(L"\\/") + 1);
    return folder + L"uia_stand_in.dll";
}

void ResetStandIn(bool listening) {
    if (auto reset = StandInFunction<void (*)(BOOL)>("StandInReset")) {
        reset(listening ? TRUE : FALSE);
    }
}

Notification ReadStandIn() {
    Notification n{-1, nullptr, L"", L"", -1, -1, false, -1};
    auto calls = StandInFunction<int (*)()>("StandInCalls");
    if (calls == nullptr) {
        return n;  // the library is missing: calls stays -1
    }
    n.calls = calls();
    n.window = StandInFunction<HWND (*)()>("StandInWindow")();
    n.text = StandInFunction<const wchar_t* (*)()>("StandInText")();
    n.activity = StandInFunction<const wchar_t* (*)()>("StandInActivity")();
    n.kind = StandInFunction<int (*)()>("StandInKind")();
    n.processing = StandInFunction<int (*)()>("StandInProcessing")();
    n.ownProvider = StandInFunction<BOOL (*)()>("StandInOwnProvider")() != FALSE;
    n.liveProviders = StandInFunction<LONG (*)()>("StandInLiveProviders")();
    return n;
}

}  // namespace probe
