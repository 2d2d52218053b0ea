// A dialog control as the framework sees it: a push button, an edit box, a
// static text or a picture. A backend derives its controls from this.
#pragma once

#include <memory>

#include "platform/backend/dialog_layout.h"
#include "platform/backend/window_peer.h"

namespace platform {

class ControlWrapper;

class ControlPeer : public WindowPeer {
public:
    ~ControlPeer() override;

    DialogPeer* AsDialog() final { return nullptr; }
    DialogPeer* Parent() const final { return &dialog_; }

    ControlClass Kind() const { return kind_; }
    bool IsPushButton() const { return kind_ == ControlClass::Button; }
    bool IsDefaultPushButton() const;
    // A push button pressed: its BN_CLICKED command goes to the dialog, when
    // the button and the dialog take input.
    void Click();

protected:
    ControlPeer(DialogPeer& dialog, const ControlLayout& layout);

private:
    DialogPeer& dialog_;
    ControlClass kind_;
    std::unique_ptr<ControlWrapper> wrapper_;  // the CWnd of GetDlgItem
};

}  // namespace platform
