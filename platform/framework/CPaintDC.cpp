#include "platform/framework/CPaintDC.h"

#include "platform/backend/dialog_peer.h"
#include "platform/core/device_context.h"
#include "platform/framework/CWnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps{} {
    platform::ClientSurface* surface = nullptr;
    if (pWnd != nullptr && pWnd->m_hWnd != nullptr && pWnd->m_hWnd->AsDialog() != nullptr) {
        surface = &pWnd->m_hWnd->AsDialog()->Surface();
    }
    bool erased = false;
    platform::Region area = surface != nullptr ? surface->BeginPaint(&erased) : platform::Region();
    m_ps.fErase = erased ? TRUE : FALSE;
    m_ps.rcPaint = area.Bounds();
    Own(std::make_unique<platform::DeviceContext>(surface, std::move(area)));
    m_ps.hdc = m_hDC;
}

// Closing the context hands what was drawn to the screen.
CPaintDC::~CPaintDC() = default;
