#include "native_probe.h"

#include <windows.h>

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
