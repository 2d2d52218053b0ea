#include "platform/core/item_list.h"

#include <stdexcept>
#include <utility>

namespace platform {

int ItemList::Add(std::string utf8) {
    items_.push_back(std::move(utf8));
    return Count() - 1;
}

void ItemList::Clear() {
    items_.clear();
    selection_ = -1;
}

const std::string& ItemList::Item(int index) const {
    if (!Has(index)) {
        throw std::out_of_range("no list item " + std::to_string(index));
    }
    return items_[static_cast<std::size_t>(index)];
}

bool ItemList::Select(int index) {
    selection_ = Has(index) ? index : -1;
    return selection_ == index && index >= 0;
}

}  // namespace platform
