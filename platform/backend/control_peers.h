// What every backend's dialog answers about its controls, which it keeps as
// one owning pointer each, in the order they were made.
#pragma once

#include <memory>
#include <vector>

#include "platform/backend/window_peer.h"

namespace platform {

// The control with this ID; null when there is none.
template <typename Control>
WindowPeer* FindControlById(const std::vector<std::unique_ptr<Control>>& controls, int id) {
    for (const auto& control : controls) {
        if (control->ControlId() == id) {
            return control.get();
        }
    }
    return nullptr;
}

// Every control, in the order made.
template <typename Control>
std::vector<WindowPeer*> ControlPeers(const std::vector<std::unique_ptr<Control>>& controls) {
    std::vector<WindowPeer*> peers;
    peers.reserve(controls.size());
    for (const auto& control : controls) {
        peers.push_back(control.get());
    }
    return peers;
}

}  // namespace platform
