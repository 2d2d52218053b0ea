#include "platform/qt/display_connection.h"

#include <sys/socket.h>
#include <xcb/xcb.h>

#include <QGuiApplication>

namespace platform::qt {

void LetFramesQueue() {
    auto* x11 = qGuiApp == nullptr ? nullptr
                                   : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    // Writing blocks once a quarter of the buffer waits unread. The kernel
    // doubles what is asked and caps it (net.core.wmem_max, 208 KiB unless
    // changed): the limit becomes at least 104 KiB, above a tick's worst.
    constexpr int kWanted = 1 << 20;
    const int socket = xcb_get_file_descriptor(x11->connection());
    int size = 0;
    socklen_t length = sizeof size;
    if (getsockopt(socket, SOL_SOCKET, SO_SNDBUF, &size, &length) == 0 && size >= kWanted) {
        return;
    }
    setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kWanted, sizeof kWanted);
}

}  // namespace platform::qt
