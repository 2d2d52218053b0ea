#include "accessibility_probe.h"

#include <windows.h>
// After windows.h, which they build on.
#include <objbase.h>
#include <oleacc.h>

namespace probe {
namespace {

HWND H(void* window) {
    return static_cast<HWND>(window);
}

void UseCom() {
    thread_local const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)com;
}

VARIANT ChildId(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

std::wstring Take(BSTR text) {
    std::wstring taken = text == nullptr ? L"" : std::wstring(text, SysStringLen(text));
    SysFreeString(text);
    return taken;
}

AccessibleNode Read(IAccessible* object, long childId, bool full) {
    AccessibleNode node;
    node.object = full;
    node.childId = childId;
    const VARIANT child = ChildId(childId);
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(object->get_accRole(child, &value)) && value.vt == VT_I4) {
        node.role = value.lVal;
    }
    VariantClear(&value);
    if (SUCCEEDED(object->get_accState(child, &value)) && value.vt == VT_I4) {
        node.state = value.lVal;
    }
    VariantClear(&value);
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(child, &text))) {
        node.name = Take(text);
    }
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(child, &text))) {
        node.description = Take(text);
    }
    text = nullptr;
    if (SUCCEEDED(object->get_accValue(child, &text))) {
        node.value = Take(text);
    }
    long left = 0, top = 0, width = 0, height = 0;
    if (SUCCEEDED(object->accLocation(&left, &top, &width, &height, child))) {
        node.location = Rect{static_cast<int>(left), static_cast<int>(top),
                             static_cast<int>(left + width), static_cast<int>(top + height)};
    }
    return node;
}

// A child as AccessibleChildren or accHitTest gives it.
AccessibleNode ReadChild(IAccessible* parent, VARIANT& child) {
    AccessibleNode node;
    if (child.vt == VT_DISPATCH && child.pdispVal != nullptr) {
        IAccessible* object = nullptr;
        if (SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&object)))) {
            node = Read(object, CHILDID_SELF, true);
            object->Release();
        }
    } else if (child.vt == VT_I4) {
        node = Read(parent, child.lVal, false);
    }
    VariantClear(&child);
    return node;
}

IAccessible* ClientObject(void* window) {
    UseCom();
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(H(window), static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return object;
}

}  // namespace

ClientArea ReadClientArea(void* window) {
    ClientArea area;
    IAccessible* object = ClientObject(window);
    if (object == nullptr) {
        return area;
    }
    area.found = true;
    area.self = Read(object, CHILDID_SELF, true);
    long count = 0;
    object->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(count > 0 ? count : 0));
    long got = 0;
    if (count > 0 && SUCCEEDED(AccessibleChildren(object, 0, count, children.data(), &got))) {
        for (long i = 0; i < got; ++i) {
            area.children.push_back(ReadChild(object, children[static_cast<std::size_t>(i)]));
        }
    }
    object->Release();
    return area;
}

AccessibleNode ReadWindowObject(void* window) {
    UseCom();
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(H(window), static_cast<DWORD>(OBJID_WINDOW),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        return AccessibleNode{};
    }
    const AccessibleNode node = Read(object, CHILDID_SELF, true);
    object->Release();
    return node;
}

AccessibleNode ReadStandardClient(void* window) {
    IAccessible* object = nullptr;
    if (FAILED(CreateStdAccessibleObject(H(window), OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&object)))) {
        return AccessibleNode{};
    }
    const AccessibleNode node = Read(object, CHILDID_SELF, true);
    object->Release();
    return node;
}

AccessibleNode HitTest(void* window, int x, int y) {
    AccessibleNode node;
    IAccessible* object = ClientObject(window);
    if (object == nullptr) {
        return node;
    }
    VARIANT child;
    VariantInit(&child);
    if (object->accHitTest(x, y, &child) == S_OK) {
        node = ReadChild(object, child);
    }
    object->Release();
    return node;
}

long long GetObjectAnswer(void* window) {
    return static_cast<long long>(
        SendMessageW(H(window), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)));
}

HeldClientArea::HeldClientArea(void* window) : object_(ClientObject(window)) {}

HeldClientArea::~HeldClientArea() {
    if (object_ != nullptr) {
        static_cast<IAccessible*>(object_)->Release();
    }
}

long HeldClientArea::ChildCountResult() const {
    long count = 0;
    return object_ == nullptr ? E_POINTER
                              : static_cast<IAccessible*>(object_)->get_accChildCount(&count);
}

namespace {

HWINEVENTHOOK hook = nullptr;
std::vector<WinEvent> recorded;

void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                     DWORD) {
    recorded.push_back(WinEvent{static_cast<unsigned>(event), window, object, child});
}

}  // namespace

void RecordWinEvents() {
    StopRecordingWinEvents();
    recorded.clear();
    hook = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Record, GetCurrentProcessId(), 0,
                           WINEVENT_OUTOFCONTEXT);
}

std::vector<WinEvent> WinEventsUntil(const WinEvent& expected) {
    const ULONGLONG deadline = GetTickCount64() + 5000;
    auto arrived = [&expected] {
        for (const WinEvent& event : recorded) {
            if (event == expected) {
                return true;
            }
        }
        return false;
    };
    while (!arrived() && GetTickCount64() < deadline) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (!arrived()) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    StopRecordingWinEvents();
    return recorded;
}

void StopRecordingWinEvents() {
    if (hook != nullptr) {
        UnhookWinEvent(hook);
        hook = nullptr;
    }
}

Rect ClientOnScreen(void* window) {
    POINT origin{0, 0};
    ClientToScreen(H(window), &origin);
    return Rect{origin.x, origin.y, origin.x, origin.y};
}

void Click(void* button) {
    SendMessageW(H(button), BM_CLICK, 0, 0);
}

}  // namespace probe
