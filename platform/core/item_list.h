// The items of a drop-down list and which is chosen, as the program fills it
// and the user chooses: the one account of them that every backend shows.
// Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

namespace platform {

class ItemList {
public:
    // Adds an item after the others; returns its index.
    int Add(std::string utf8);
    void Clear();

    int Count() const { return static_cast<int>(items_.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    // Throws std::out_of_range for an index it does not have.
    const std::string& Item(int index) const;

    // The chosen item's index; -1 for none.
    int Selection() const { return selection_; }
    // Chooses the item; an index it does not have (-1 among them) chooses
    // none and returns false.
    bool Select(int index);

    bool IsOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }

private:
    std::vector<std::string> items_;
    int selection_ = -1;
    bool open_ = false;
};

}  // namespace platform
