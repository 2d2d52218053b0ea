#include "platform/core/menu_checks.h"

#include "platform/framework/win_styles.h"

namespace platform {

MenuChecks::MenuChecks(const std::vector<MenuItemLayout>& bar) {
    int levels = 0;
    Add(bar, levels);
}

void MenuChecks::Add(const std::vector<MenuItemLayout>& items, int& levels) {
    const int level = levels++;
    for (const MenuItemLayout& item : items) {
        const bool command = (item.flags & (MF_POPUP | MF_SEPARATOR)) == 0;
        items_.push_back({item.id, item.flags & (MF_CHECKED | MF_GRAYED), level, command,
                          (item.flags & MF_POPUP) != 0});
    }
    // Each level's items together, its pop-ups' after them: a group's range
    // is then one run of items_.
    for (const MenuItemLayout& item : items) {
        if (item.flags & MF_POPUP) {
            Add(item.popup, levels);
        }
    }
}

std::size_t MenuChecks::Find(UINT id) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].command && items_[i].id == id) {
            return i;
        }
    }
    return items_.size();
}

UINT MenuChecks::State(UINT id) const {
    const std::size_t at = Find(id);
    return at == items_.size() ? kNoMenuItem : items_[at].flags;
}

UINT MenuChecks::Check(UINT id, bool checked) {
    const std::size_t at = Find(id);
    if (at == items_.size()) {
        return kNoMenuItem;
    }
    UINT& flags = items_[at].flags;
    const UINT before = flags & MF_CHECKED;
    flags = checked ? flags | MF_CHECKED : flags & ~MF_CHECKED;
    return before;
}

std::vector<UINT> MenuChecks::CheckRadio(UINT first, UINT last, UINT id) {
    const std::size_t from = Find(first);
    const std::size_t to = Find(last);
    const std::size_t check = Find(id);
    if (from == items_.size() || to == items_.size() || check == items_.size() || from > to ||
        check < from || check > to || items_[from].level != items_[to].level) {
        return {};
    }
    std::vector<UINT> group;
    for (std::size_t i = from; i <= to; ++i) {
        if (items_[i].popup) {
            return {};
        }
        if (items_[i].command) {
            group.push_back(items_[i].id);
        }
    }
    for (std::size_t i = from; i <= to; ++i) {
        if (items_[i].command) {
            UINT& flags = items_[i].flags;
            flags &= ~(MF_CHECKED | MFT_RADIOCHECK);
            if (i == check) {
                flags |= MF_CHECKED | MFT_RADIOCHECK;
            }
        }
    }
    return group;
}

}  // namespace platform
