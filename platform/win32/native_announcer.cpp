#include "platform/win32/native_announcer.h"

#include <windows.h>
// After <windows.h>, whose types they use.
#include <oleauto.h>
#include <unknwn.h>

#include <memory>

namespace platform::win32 {
namespace {

// UI Automation's declarations as its documentation gives them; the
// toolchain's headers lack the notification event and its enumerations.
enum UiaNotificationKind : int { kNotificationKindActionCompleted = 2 };
enum UiaNotificationProcessing : int { kNotificationProcessingMostRecent = 3 };
// The provider is an IRawElementProviderSimple; only its IUnknown is used here.
using HostProviderFromHwndFunction = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEventFunction = HRESULT(WINAPI*)(IUnknown*, UiaNotificationKind,
                                                        UiaNotificationProcessing, BSTR, BSTR);
using ClientsAreListeningFunction = BOOL(WINAPI*)();

// Names the kind of text, so that a screen reader may treat ours alike.
constexpr wchar_t kActivity[] = L"Tarvelo.Announcement";

template <typename Function>
Function Cast(void* address) {
    return reinterpret_cast<Function>(address);
}

struct BstrDeleter {
    void operator()(OLECHAR* text) const { SysFreeString(text); }
};
using Bstr = std::unique_ptr<OLECHAR, BstrDeleter>;

std::unique_ptr<NativeAnnouncer>& SharedSlot() {
    static std::unique_ptr<NativeAnnouncer> shared;
    return shared;
}

}  // namespace

NativeAnnouncer::NativeAnnouncer(const std::wstring& library) {
    // The system's copy only, never one beside the program.
    HMODULE module = library.empty() ? LoadLibraryExW(L"uiautomationcore.dll", nullptr,
                                                      LOAD_LIBRARY_SEARCH_SYSTEM32)
                                     : LoadLibraryW(library.c_str());
    if (module == nullptr) {
        return;
    }
    module_ = module;
    hostProvider_ = reinterpret_cast<void*>(GetProcAddress(module, "UiaHostProviderFromHwnd"));
    raise_ = reinterpret_cast<void*>(GetProcAddress(module, "UiaRaiseNotificationEvent"));
    listening_ = reinterpret_cast<void*>(GetProcAddress(module, "UiaClientsAreListening"));
}

NativeAnnouncer::~NativeAnnouncer() {
    if (module_ != nullptr) {
        FreeLibrary(static_cast<HMODULE>(module_));
    }
}

bool NativeAnnouncer::Announce(NativeWindow window, const std::wstring& text) const {
    if (!Available() || window == nullptr || text.empty()) {
        return false;
    }
    // Nothing to build while no screen reader or other client listens.
    if (listening_ != nullptr && !Cast<ClientsAreListeningFunction>(listening_)()) {
        return false;
    }
    IUnknown* provider = nullptr;
    if (FAILED(Cast<HostProviderFromHwndFunction>(hostProvider_)(static_cast<HWND>(window),
                                                                 &provider)) ||
        provider == nullptr) {
        return false;
    }
    const Bstr display(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
    const Bstr activity(SysAllocString(kActivity));
    HRESULT result = E_OUTOFMEMORY;
    if (display != nullptr && activity != nullptr) {
        result = Cast<RaiseNotificationEventFunction>(raise_)(
            provider, kNotificationKindActionCompleted, kNotificationProcessingMostRecent,
            display.get(), activity.get());
    }
    provider->Release();
    return SUCCEEDED(result);
}

NativeAnnouncer& NativeAnnouncer::Shared() {
    auto& shared = SharedSlot();
    if (shared == nullptr) {
        shared = std::make_unique<NativeAnnouncer>();
    }
    return *shared;
}

void NativeAnnouncer::UseLibrary(const std::wstring& library) {
    SharedSlot() = std::make_unique<NativeAnnouncer>(library);
}

}  // namespace platform::win32
