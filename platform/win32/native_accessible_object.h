// What every accessible object of the backend's own has in common: COM's
// reference counting and interfaces (IUnknown, IDispatch, IAccessible), and
// no type information, so that clients call IAccessible itself. Made with
// one reference; the last Release deletes it.
#pragma once

#include <windows.h>
// After windows.h, which it builds on.
#include <oleacc.h>

namespace platform::win32 {

class AccessibleObject : public IAccessible {
public:
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override;

protected:
    AccessibleObject() = default;
    virtual ~AccessibleObject() = default;

private:
    LONG references_ = 1;
};

}  // namespace platform::win32
