// The check marks of a dialog's menu as the program sets them (CMenu's
// CheckMenuItem and CheckMenuRadioItem), kept by the core so that every
// backend answers alike: the template's MF_CHECKED to begin with, then each
// change, which the backend is told of to show it.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/backend/dialog_layout.h"

namespace platform {

// What a menu call returns for an item that is not there.
inline constexpr UINT kNoMenuItem = 0xFFFFFFFF;

class MenuChecks {
public:
    explicit MenuChecks(const std::vector<MenuItemLayout>& bar);

    bool Empty() const { return items_.empty(); }
    // The command item's MF_CHECKED, MFT_RADIOCHECK and MF_GRAYED;
    // kNoMenuItem when no command item has the id.
    UINT State(UINT id) const;
    // Checks or unchecks the command item; returns its state before
    // (MF_CHECKED or MF_UNCHECKED), or kNoMenuItem.
    UINT Check(UINT id, bool checked);
    // The command items of one pop-up from `first` to `last`, in their order
    // there, become a group: `id` (one of them) is checked with a bullet, the
    // others unchecked and plain. The group's ids, in order; empty (and
    // nothing changed) when the three are not items of one pop-up in that
    // order, or the range holds a pop-up.
    std::vector<UINT> CheckRadio(UINT first, UINT last, UINT id);

private:
    struct Item {
        UINT id;
        UINT flags;
        int level;  // which pop-up (or the bar) holds it
        bool command;
        bool popup;
    };
    void Add(const std::vector<MenuItemLayout>& items, int& levels);
    // The first command item with the id, or items_.size().
    std::size_t Find(UINT id) const;

    std::vector<Item> items_;  // every item, each level's in order
};

}  // namespace platform
