#include "platform/qt/drawn_regions.h"

#include <QWidget>
#include <algorithm>

#include "platform/qt/client_area_accessible.h"

namespace platform::qt {

QString RegionText(const DrawnRegion* region, QAccessible::Text kind) {
    if (region == nullptr) {
        return {};
    }
    switch (kind) {
        case QAccessible::Name:
            return region->name;
        case QAccessible::Description:
            return region->description;
        default:
            return {};
    }
}

void DrawnRegions::Set(const DrawnRegion& region) {
    const auto same = [&](const DrawnRegion& r) { return r.id == region.id; };
    const auto it = std::find_if(regions_.begin(), regions_.end(), same);
    if (it == regions_.end()) {
        regions_.push_back(region);
        // A drawn area's widget is there already; only its texts are new.
        if (DrawnAreaOf(region.id) != nullptr) {
            Notify(region.id, QAccessible::NameChanged);
            Notify(region.id, QAccessible::DescriptionChanged);
        } else {
            Notify(region.id, QAccessible::ObjectCreated);
        }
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

std::vector<const DrawnRegion*> DrawnRegions::Listed() const {
    std::vector<const DrawnRegion*> listed;
    for (const DrawnRegion& region : regions_) {
        if (DrawnAreaOf(region.id) == nullptr) {
            listed.push_back(&region);
        }
    }
    return listed;
}

QWidget* DrawnRegions::DrawnAreaOf(int id) const {
    for (const auto& [areaId, widget] : drawnAreas_) {
        if (areaId == id) {
            return widget;
        }
    }
    return nullptr;
}

void DrawnRegions::Notify(int id, QAccessible::Event event) const {
    if (area_ == nullptr || !QAccessible::isActive()) {
        return;
    }
    if (QWidget* drawnArea = DrawnAreaOf(id)) {
        QAccessibleEvent notice(drawnArea, event);
        QAccessible::updateAccessibility(&notice);
        return;
    }
    auto* area = dynamic_cast<ClientAreaAccessible*>(QAccessible::queryAccessibleInterface(area_));
    if (QAccessibleInterface* region = area == nullptr ? nullptr : area->RegionInterface(id)) {
        QAccessibleEvent notice(region, event);
        QAccessible::updateAccessibility(&notice);
    }
}

}  // namespace platform::qt
