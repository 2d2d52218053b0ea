#include "platform/qt/display_connection.h"

#include <sys/socket.h>
#include <xcb/xcb.h>

#include <QGuiApplication>

namespace platform::qt {

bool RaiseSendBufferIfLocal(int socket) {
    sockaddr_storage address{};
    socklen_t addressLength = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &addressLength) != 0 ||
        address.ss_family != AF_UNIX) {
        return false;
    }
    // Writing blocks once a quarter of the buffer waits unread. The kernel
    // doubles what is asked and caps it (net.core.wmem_max, 208 KiB unless
    // changed): the limit becomes at least 104 KiB, above a tick's worst.
    constexpr int kWanted = 1 << 20;
    int size = 0;
    socklen_t length = sizeof size;
    if (getsockopt(socket, SOL_SOCKET, SO_SNDBUF, &size, &length) != 0) {
        return false;
    }
    if (size >= kWanted) {
        return true;
    }
    return setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kWanted, sizeof kWanted) == 0;
}

bool RaiseLocalXSendBuffer() {
    auto* x11 = qGuiApp == nullptr ? nullptr
                                   : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return false;
    }
    return RaiseSendBufferIfLocal(xcb_get_file_descriptor(x11->connection()));
}

}  // namespace platform::qt
