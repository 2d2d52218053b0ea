// A dialog control as the framework sees it: a push button, an edit box, a
// static text, a picture, a slider, a drop-down list or a drawn area. A
// backend derives its controls from this.
//
// A slider's and a list's state lives here, the same on every backend: the
// program changes it through the core (core/control_messages.cpp), which
// then asks the backend to show it (ShowSlider, ShowListItems,
// ShowListSelection); what the user does the backend reports through the
// calls below, which tell the dialog as the controls of Windows do. None of
// them is for the program's own changes, which notify nothing, except an
// edit box's text: EN_CHANGE follows every change, the program's too.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/dialog_layout.h"
#include "platform/backend/window_peer.h"
#include "platform/core/item_list.h"
#include "platform/core/slider_state.h"

namespace platform {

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

    // An edit box's text has changed, whoever changed it: EN_CHANGE.
    void TextChanged();
    // An edit box's selection, in UTF-16 units as the wide edit control counts
    // them: where it began (the anchor) and the caret, equal when nothing is
    // selected. The program's change comes within the text, on no half of a
    // surrogate pair; the backend shows it at once (EM_SETSEL, EM_GETSEL in
    // core/control_messages.cpp).
    struct EditSelection {
        int anchor;
        int caret;
    };
    virtual EditSelection Selection() const = 0;
    virtual void Select(const EditSelection& selection) = 0;

    // A slider (ControlClass::Trackbar).
    const SliderState& Slider() const { return slider_; }
    // The program's change; the backend shows it.
    void SetSlider(const SliderState& state);
    // The user moved the slider to `pos` (taken into the range) by `code`
    // (TB_*): the dialog hears WM_HSCROLL, also when the position stays.
    void SliderMoved(UINT code, int pos);
    // A key on the focused slider: the step it means (SliderState::StepForKey)
    // is made and heard; false for a key that is not a slider's.
    bool SliderKey(UINT vk);
    // The key or the mouse button that moved the slider let go: TB_ENDTRACK.
    void SliderReleased();

    // A drop-down list (ControlClass::ComboBox).
    const ItemList& List() const { return list_; }
    // The program's changes; the backend shows them. AddListItem returns the
    // new item's index, SelectListItem whether there was such an item.
    int AddListItem(std::string utf8);
    void ClearList();
    bool SelectListItem(int index);
    // The user chose item `index`: CBN_SELCHANGE when the choice changed.
    void ItemChosen(int index);
    // The user opened or closed the list: CBN_DROPDOWN, CBN_CLOSEUP.
    void ListOpened(bool open);

    // A drawn area (ControlClass::DrawnArea) took or lost the focus:
    // DAN_SETFOCUS, DAN_KILLFOCUS.
    void FocusChanged(bool gained);
    // A key on the focused drawn area: the dialog hears WM_KEYDOWN or
    // WM_KEYUP for the keys a drawn area takes (arrows, Home, End, Page Up,
    // Page Down); false for the others, which are the dialog's keyboard's.
    bool DrawnAreaKey(UINT vk, bool down, bool repeat = false);
    static bool IsDrawnAreaKey(UINT vk);

protected:
    ControlPeer(DialogPeer& dialog, const ControlLayout& layout);

    // Shows the slider's state as Slider() has it now.
    virtual void ShowSlider() = 0;
    // Shows the list's items: those from `first` on are new, and those the
    // backend shows from there on are gone (a cleared list: 0, no items).
    virtual void ShowListItems(int first) = 0;
    virtual void ShowListSelection() = 0;

private:
    void Notify(WORD code);

    DialogPeer& dialog_;
    ControlClass kind_;
    SliderState slider_;
    ItemList list_;
    std::unique_ptr<CWnd> wrapper_;  // the CWnd of GetDlgItem
};

}  // namespace platform
