// What a screen reader in another process gets of the program through
// Active Accessibility, for run_wine_accessibility.sh and the Lab's Wine
// tests: a Windows console program that writes what it reads to a file, in
// UTF-8, one item a line.
//
//   accessibility_reader tree <caption> <file>
//       the client area of the dialog captioned so: "client <x> <y>" (its
//       top left corner on the screen), then for each child that is a
//       graphic "graphic <id>|<name>|<description>|<left> <top> <right>
//       <bottom>" (screen pixels) and for the others "object <role>"; then
//       for each child window shown, in order, "control <role>|<name>|<value>"
//       of its client object, which this program's Active Accessibility
//       makes from the window, as a screen reader's does for the window
//       with the focus
//   accessibility_reader alert <file>
//       writes "listening", then waits (at most 30 s) for the first alert
//       any program raises and writes "alert <role>|<name>|<description>"
//       of the window it was raised on
//
// Exits 0 when it could read what it was asked for, 1 otherwise.
#include <windows.h>
// After windows.h, which they build on.
#include <objbase.h>
#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

std::wstring Wide(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size > 0 ? size - 1 : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), size);
    return out;
}

class Output {
public:
    explicit Output(const char* path) : file_(std::fopen(path, "wb")) {}
    ~Output() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    bool Open() const { return file_ != nullptr; }
    void Line(const std::string& line) {
        std::fprintf(file_, "%s\n", line.c_str());
        std::fflush(file_);  // read while this program still runs
    }

private:
    std::FILE* file_;
};

VARIANT ChildId(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

std::wstring Text(IAccessible* object, long id,
                  HRESULT (STDMETHODCALLTYPE IAccessible::*method)(VARIANT, BSTR*)) {
    BSTR text = nullptr;
    std::wstring result;
    if (SUCCEEDED((object->*method)(ChildId(id), &text)) && text != nullptr) {
        result.assign(text, SysStringLen(text));
    }
    SysFreeString(text);
    return result;
}

long Role(IAccessible* object, long id) {
    VARIANT role;
    VariantInit(&role);
    long result = 0;
    if (SUCCEEDED(object->get_accRole(ChildId(id), &role)) && role.vt == VT_I4) {
        result = role.lVal;
    }
    VariantClear(&role);
    return result;
}

IAccessible* ClientObject(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return object;
}

int Tree(const std::wstring& caption, Output& out) {
    HWND window = nullptr;
    const ULONGLONG deadline = GetTickCount64() + 30000;
    while ((window = FindWindowW(L"#32770", caption.c_str())) == nullptr &&
           GetTickCount64() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    IAccessible* client = window != nullptr ? ClientObject(window) : nullptr;
    if (client == nullptr) {
        return 1;
    }
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    out.Line("client " + std::to_string(origin.x) + " " + std::to_string(origin.y));
    long count = 0;
    client->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(count > 0 ? count : 0));
    long got = 0;
    if (count > 0) {
        AccessibleChildren(client, 0, count, children.data(), &got);
    }
    for (long i = 0; i < got; ++i) {
        VARIANT& child = children[static_cast<std::size_t>(i)];
        if (child.vt == VT_I4) {
            const long id = child.lVal;
            long left = 0, top = 0, width = 0, height = 0;
            client->accLocation(&left, &top, &width, &height, ChildId(id));
            out.Line((Role(client, id) == ROLE_SYSTEM_GRAPHIC ? "graphic " : "element ") +
                     std::to_string(id) + "|" + Utf8(Text(client, id, &IAccessible::get_accName)) +
                     "|" + Utf8(Text(client, id, &IAccessible::get_accDescription)) + "|" +
                     std::to_string(left) + " " + std::to_string(top) + " " +
                     std::to_string(left + width) + " " + std::to_string(top + height));
        } else if (child.vt == VT_DISPATCH && child.pdispVal != nullptr) {
            IAccessible* object = nullptr;
            long role = 0;
            if (SUCCEEDED(child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                         reinterpret_cast<void**>(&object)))) {
                role = Role(object, CHILDID_SELF);
                object->Release();
            }
            out.Line("object " + std::to_string(role));
        }
        VariantClear(&child);
    }
    client->Release();
    for (HWND control = GetWindow(window, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        if (!IsWindowVisible(control)) {
            continue;  // as a screen reader skips it
        }
        IAccessible* object = ClientObject(control);
        if (object == nullptr) {
            out.Line("control 0||");
            continue;
        }
        out.Line("control " + std::to_string(Role(object, CHILDID_SELF)) + "|" +
                 Utf8(Text(object, CHILDID_SELF, &IAccessible::get_accName)) + "|" +
                 Utf8(Text(object, CHILDID_SELF, &IAccessible::get_accValue)));
        object->Release();
    }
    return 0;
}

HWND alerted = nullptr;

void CALLBACK OnAlert(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (object == OBJID_CLIENT && alerted == nullptr) {
        alerted = window;
    }
}

int Alert(Output& out) {
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, OnAlert,
                                         0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    if (hook == nullptr) {
        return 1;
    }
    out.Line("listening");
    const ULONGLONG deadline = GetTickCount64() + 30000;
    while (alerted == nullptr && GetTickCount64() < deadline) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
        if (alerted == nullptr) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
    }
    UnhookWinEvent(hook);
    IAccessible* client = alerted != nullptr ? ClientObject(alerted) : nullptr;
    if (client == nullptr) {
        return 1;
    }
    out.Line("alert " + std::to_string(Role(client, CHILDID_SELF)) + "|" +
             Utf8(Text(client, CHILDID_SELF, &IAccessible::get_accName)) + "|" +
             Utf8(Text(client, CHILDID_SELF, &IAccessible::get_accDescription)));
    client->Release();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "tree" && argc == 4) || (mode == "alert" && argc == 3))) {
        std::fprintf(stderr, "usage: %s tree <caption> <file> | alert <file>\n", argv[0]);
        return 2;
    }
    Output out(argv[argc - 1]);
    if (!out.Open() || FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return 1;
    }
    const int status = mode == "tree" ? Tree(Wide(argv[2]), out) : Alert(out);
    CoUninitialize();
    return status;
}
