// A library with UI Automation's functions that a notification needs, for the
// backend's tests: it keeps what it was handed, so that a test sees the text
// that reached UiaRaiseNotificationEvent and that every provider was released.
#include <windows.h>
// After <windows.h>, whose types it uses.
#include <unknwn.h>

namespace {

// What the provider's calls left; one test at a time reads it.
struct Record {
    BOOL listening = TRUE;
    int calls = 0;
    HWND window = nullptr;
    int kind = -1;
    int processing = -1;
    wchar_t text[512] = {};
    wchar_t activity[128] = {};
    bool ownProvider = false;
    LONG liveProviders = 0;
} record;

class Provider final : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (out == nullptr) {
            return E_POINTER;
        }
        if (IsEqualIID(id, IID_IUnknown)) {
            *out = this;
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = --references_;
        if (left == 0) {
            --record.liveProviders;
            delete this;
        }
        return static_cast<ULONG>(left);
    }

private:
    LONG references_ = 1;
};

void Copy(wchar_t* to, int size, const wchar_t* from) {
    lstrcpynW(to, from == nullptr ? L"" : from, size);
}

}  // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening() {
    return record.listening;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IUnknown** provider) {
    if (provider == nullptr) {
        return E_INVALIDARG;
    }
    record.window = window;
    *provider = new Provider;
    ++record.liveProviders;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IUnknown* provider, int kind, int processing, BSTR text,
                              BSTR activity) {
    ++record.calls;
    record.ownProvider = provider != nullptr && record.liveProviders > 0;
    record.kind = kind;
    record.processing = processing;
    Copy(record.text, 512, text);
    Copy(record.activity, 128, activity);
    return S_OK;
}

// For the tests.
__declspec(dllexport) void StandInReset(BOOL listening) {
    record = Record{};
    record.listening = listening;
}
__declspec(dllexport) int StandInCalls() {
    return record.calls;
}
__declspec(dllexport) HWND StandInWindow() {
    return record.window;
}
__declspec(dllexport) const wchar_t* StandInText() {
    return record.text;
}
__declspec(dllexport) const wchar_t* StandInActivity() {
    return record.activity;
}
__declspec(dllexport) int StandInKind() {
    return record.kind;
}
__declspec(dllexport) int StandInProcessing() {
    return record.processing;
}
__declspec(dllexport) BOOL StandInOwnProvider() {
    return record.ownProvider ? TRUE : FALSE;
}
__declspec(dllexport) LONG StandInLiveProviders() {
    return record.liveProviders;
}
}
