#include "platform/qt/drawn_regions.h"

#include <QWidget>
#include <algorithm>

#include "platform/qt/client_area_accessible.h"

namespace platform::qt {

void DrawnRegions::Set(const DrawnRegion& region) {
    const auto same = [&](const DrawnRegion& r) { return r.id == region.id; };
    const auto it = std::find_if(regions_.begin(), regions_.end(), same);
    if (it == regions_.end()) {
        regions_.push_back(region);
        Notify(region.id, QAccessible::ObjectCreated);
        return;
    }
    const bool renamed = it->name != region.name;
    const bool redescribed = it->description != region.description;
    *it = region;
    if (renamed) {
        Notify(region.id, QAccessible::NameChanged);
    }
    if (redescribed) {
        Notify(region.id, QAccessible::DescriptionChanged);
    }
}

const DrawnRegion* DrawnRegions::Find(int id) const {
    const auto it = std::find_if(regions_.begin(), regions_.end(),
                                 [id](const DrawnRegion& r) { return r.id == id; });
    return it == regions_.end() ? nullptr : &*it;
}

void DrawnRegions::Notify(int id, QAccessible::Event event) const {
    if (area_ == nullptr || !QAccessible::isActive()) {
        return;
    }
    auto* area = dynamic_cast<ClientAreaAccessible*>(QAccessible::queryAccessibleInterface(area_));
    if (QAccessibleInterface* region = area == nullptr ? nullptr : area->RegionInterface(id)) {
        QAccessibleEvent notice(region, event);
        QAccessible::updateAccessibility(&notice);
    }
}

}  // namespace platform::qt
