// A dialog control on Qt: a push button, edit box, static text, picture,
// slider (SliderWidget), drop-down list (ListWidget) or drawn area
// (DrawnArea), made from its layout as a Qt widget on the dialog's client
// area.
#pragma once

#include <QWidget>
#include <string>

#include "platform/backend/control_peer.h"

class QLabel;
class QPushButton;

namespace platform::qt {

class DrawnArea;
class EditBox;
class ListWidget;
class SliderWidget;

class ControlPeer final : public platform::ControlPeer {
public:
    ControlPeer(platform::DialogPeer& dialog, const ControlLayout& layout, QWidget* clientArea);
    ~ControlPeer() override;

    QWidget* Widget() const { return widget_; }
    EditBox* Edit() const { return edit_; }
    SliderWidget* SliderView() const { return slider_; }
    ListWidget* ListView() const { return list_; }
    DrawnArea* Area() const { return area_; }

    std::string Text() const override;
    void SetText(std::string_view utf8) override;
    bool IsEnabled() const override;
    void SetEnabled(bool enabled) override;
    bool IsShown() const override;
    void Show(int nCmdShow) override;
    SIZE ClientSize() const override;
    void SetFocus() override;
    bool HasFocus() const override;
    EditSelection Selection() const override;
    void Select(const EditSelection& selection) override;

    // A label names `control` for assistive technology.
    void Names(const ControlPeer& control);

private:
    void ShowSlider() override;
    void ShowListItems(int first) override;
    void ShowListSelection() override;
    void MakeButton(const ControlLayout& layout, QWidget* parent);
    void MakeEdit(const ControlLayout& layout, QWidget* parent);
    void MakeStatic(const ControlLayout& layout, QWidget* parent);

    bool isPicture_;
    std::string text_;  // of buttons and statics; an edit box keeps its own
    QWidget* widget_ = nullptr;
    QPushButton* button_ = nullptr;
    EditBox* edit_ = nullptr;
    QLabel* label_ = nullptr;
    SliderWidget* slider_ = nullptr;
    ListWidget* list_ = nullptr;
    DrawnArea* area_ = nullptr;
};

}  // namespace platform::qt
