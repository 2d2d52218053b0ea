#include "platform/framework/resources.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

const ResourceModule*& CurrentModule() {
    static const ResourceModule* module = nullptr;
    return module;
}

template <typename Item>
const Item* FindById(std::span<const Item> items, int id) {
    auto found =
        std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == id; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

const ResourceModule* SetResourceModule(const ResourceModule* module) {
    return std::exchange(CurrentModule(), module);
}

const DialogTemplate* FindDialogTemplate(int id) {
    const ResourceModule* m = CurrentModule();
    return m == nullptr ? nullptr : FindById(m->dialogs, id);
}

const MenuTemplate* FindMenuTemplate(int id) {
    const ResourceModule* m = CurrentModule();
    return m == nullptr ? nullptr : FindById(m->menus, id);
}

const BinaryResource* FindIconResource(int id) {
    const ResourceModule* m = CurrentModule();
    return m == nullptr ? nullptr : FindById(m->icons, id);
}

const BinaryResource* FindBitmapResource(int id) {
    const ResourceModule* m = CurrentModule();
    return m == nullptr ? nullptr : FindById(m->bitmaps, id);
}

}  // namespace platform
