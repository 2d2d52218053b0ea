#include "platform/headless/menu_keyboard.h"

#include "platform/core/message_pump.h"
#include "platform/framework/win_styles.h"

namespace platform::headless {
namespace {

char32_t Folded(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

// The character after the '&' that marks the mnemonic; 0 without one.
char32_t Mnemonic(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] != '&') {
                return Folded(static_cast<unsigned char>(text[i + 1]));
            }
            ++i;
        }
    }
    return 0;
}

bool Chooseable(const MenuItemLayout& item) {
    return (item.flags & (MF_SEPARATOR | MF_POPUP | MF_GRAYED)) == 0;
}

// The first command item with the id, of a bar that may be const or not.
template <typename Items>
auto Find(Items& items, UINT id) -> decltype(&items.front()) {
    for (auto& item : items) {
        if (item.flags & MF_POPUP) {
            if (auto* found = Find(item.popup, id)) {
                return found;
            }
        } else if ((item.flags & MF_SEPARATOR) == 0 && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

bool MenuKeyboard::Press(const KeyPress& key) {
    if (!HasMenu()) {
        return false;
    }
    if (IsOpen()) {
        PressInPopup(key);
        return true;
    }
    if (key.key == Key::Alt) {
        onBar_ = !onBar_;
        barItem_ = 0;
        return true;
    }
    if (key.key == Key::Character && key.alt && !key.ctrl) {
        return OpenByMnemonic(key.character);
    }
    if (!onBar_) {
        return false;
    }
    const int count = static_cast<int>(bar_.size());
    switch (key.key) {
        case Key::Escape:
            Close();
            break;
        case Key::Left:
            barItem_ = (barItem_ + count - 1) % count;
            break;
        case Key::Right:
            barItem_ = (barItem_ + 1) % count;
            break;
        case Key::Down:
        case Key::Enter:
            Open(barItem_);
            break;
        case Key::Character:
            OpenByMnemonic(key.character);
            break;
        default:
            break;
    }
    return true;
}

bool MenuKeyboard::OpenByMnemonic(char32_t c) {
    for (std::size_t i = 0; i < bar_.size(); ++i) {
        if ((bar_[i].flags & MF_POPUP) && Mnemonic(bar_[i].text) == Folded(c)) {
            Open(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void MenuKeyboard::Open(int popup) {
    if (popup < 0 || popup >= static_cast<int>(bar_.size()) ||
        (bar_[static_cast<std::size_t>(popup)].flags & MF_POPUP) == 0) {
        return;
    }
    onBar_ = false;
    open_ = popup;
    item_ = -1;
}

void MenuKeyboard::PressInPopup(const KeyPress& key) {
    const std::vector<MenuItemLayout>& items = bar_[static_cast<std::size_t>(open_)].popup;
    const int count = static_cast<int>(items.size());
    const auto step = [&](int direction) {
        for (int n = 0; n < count; ++n) {
            item_ = (item_ + direction + count) % count;
            if (Chooseable(items[static_cast<std::size_t>(item_)])) {
                return;
            }
        }
        item_ = -1;
    };
    switch (key.key) {
        case Key::Escape:
        case Key::Alt:
            Close();
            return;
        case Key::Down:
            step(1);
            return;
        case Key::Up:
            step(item_ < 0 ? 0 : -1);
            return;
        case Key::Enter:
            if (item_ >= 0) {
                Post(items[static_cast<std::size_t>(item_)]);
            }
            return;
        case Key::Character:
            for (const MenuItemLayout& item : items) {
                if (Chooseable(item) && Mnemonic(item.text) == Folded(key.character)) {
                    Post(item);
                    return;
                }
            }
            return;
        default:
            return;
    }
}

bool MenuKeyboard::Contains(UINT id) const {
    return Find(bar_, id) != nullptr;
}

UINT MenuKeyboard::Marks(UINT id) const {
    const MenuItemLayout* item = Find(bar_, id);
    return item == nullptr ? 0 : item->flags & (MF_CHECKED | MFT_RADIOCHECK);
}

void MenuKeyboard::Mark(UINT id, UINT marks) {
    if (MenuItemLayout* item = Find(bar_, id)) {
        item->flags = (item->flags & ~(MF_CHECKED | MFT_RADIOCHECK)) | marks;
    }
}

bool MenuKeyboard::Choose(UINT id) {
    const MenuItemLayout* item = Find(bar_, id);
    if (item == nullptr || !Chooseable(*item)) {
        return false;
    }
    Post(*item);
    return true;
}

void MenuKeyboard::Close() {
    onBar_ = false;
    open_ = -1;
    item_ = -1;
}

// After the menu has closed, as the pump's next message.
void MenuKeyboard::Post(const MenuItemLayout& item) {
    Close();
    MessagePump::Instance().Post(
        {dialog_, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(item.id), 0), 0});
}

}  // namespace platform::headless
