#include "platform/web/announcer.h"

#include "platform/web/page_bridge.h"

namespace platform::web {

void Announce(std::string_view text) {
    page::Announce(text);
}

}  // namespace platform::web
