#include "platform/win32/native_com.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <objbase.h>

namespace platform::win32 {

bool UseComOnThisThread() {
    thread_local const bool ready = [] {
        const HRESULT result =
            CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
        // Already started by someone else, in either kind of apartment: it is there.
        return SUCCEEDED(result) || result == RPC_E_CHANGED_MODE;
    }();
    return ready;
}

}  // namespace platform::win32
