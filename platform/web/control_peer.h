// A dialog control as an element of the page: a <button>, an <input> for an
// edit box, a <label> for a static text, an <output> for a readout (a sunken
// static text), a canvas for a picture, an <input type=range> for a slider,
// a <select> for a drop-down list, an element over the canvas for a drawn
// area (page/page_inputs.js).
#pragma once

#include <string>

#include "platform/backend/control_peer.h"
#include "platform/web/page_bridge.h"

namespace platform::web {

class ControlPeer final : public platform::ControlPeer {
public:
    ControlPeer(platform::DialogPeer& dialog, int window, int index, const ControlLayout& layout);
    ~ControlPeer() override;

    std::string Text() const override;
    void SetText(std::string_view utf8) override;
    bool IsEnabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    bool IsShown() const override { return visible_; }
    void Show(int nCmdShow) override;
    SIZE ClientSize() const override { return size_; }
    void SetFocus() override;
    bool HasFocus() const override;
    EditSelection Selection() const override;
    void Select(const EditSelection& selection) override;

    int Index() const { return index_; }

private:
    void ShowSlider() override;
    void ShowListItems(int first) override;
    void ShowListSelection() override;
    int window_;
    int index_;
    ControlKind kind_;
    std::string text_;  // of all but the edit box, which the page keeps
    SIZE size_;
    bool enabled_;
    bool visible_;
};

}  // namespace platform::web
