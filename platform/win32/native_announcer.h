// Says a text to screen readers on Windows: UI Automation's notification
// event (UiaRaiseNotificationEvent, Windows 10 1709 and later), raised on the
// dialog's own window, which Narrator, NVDA and JAWS speak whatever has the
// focus. The functions are looked up in the library at run time, so that the
// program still starts, silent, where the library or the function is missing.
#pragma once

#include <string>

#include "platform/win32/native_types.h"

namespace platform::win32 {

class NativeAnnouncer {
public:
    // `library`: the system's UI Automation core, or for tests the full path
    // of a library with the same functions.
    explicit NativeAnnouncer(const std::wstring& library = {});
    ~NativeAnnouncer();
    NativeAnnouncer(const NativeAnnouncer&) = delete;
    NativeAnnouncer& operator=(const NativeAnnouncer&) = delete;

    // Whether the library has what a notification needs.
    bool Available() const { return raise_ != nullptr && hostProvider_ != nullptr; }
    // Raises the notification on `window` for `text`, a later one replacing
    // any not yet spoken. True when it went out; false when the library is
    // missing, no client listens, the text is empty or the system refused.
    bool Announce(NativeWindow window, const std::wstring& text) const;

    // The one the dialogs use; UseLibrary replaces it (for tests).
    static NativeAnnouncer& Shared();
    static void UseLibrary(const std::wstring& library);

private:
    void* module_ = nullptr;
    void* hostProvider_ = nullptr;  // UiaHostProviderFromHwnd
    void* raise_ = nullptr;         // UiaRaiseNotificationEvent
    void* listening_ = nullptr;     // UiaClientsAreListening, if there
};

}  // namespace platform::win32
