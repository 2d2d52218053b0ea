#include "platform/qt/client_area_accessible.h"

#include "platform/qt/announcement_accessible.h"
#include "platform/qt/dialog_peer.h"
#include "platform/qt/drawn_region_accessible.h"

namespace platform::qt {

ClientAreaAccessible::ClientAreaAccessible(QWidget* area)
    : QAccessibleWidget(area, QAccessible::Client) {}

ClientAreaAccessible::~ClientAreaAccessible() {
    for (const auto& [region, id] : regionIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    if (announcementId_ != 0) {
        QAccessible::deleteAccessibleInterface(announcementId_);
    }
}

const DrawnRegions* ClientAreaAccessible::Regions() const {
    const DialogPeer* dialog = DialogPeer::FromWidget(widget()->window());
    return dialog == nullptr ? nullptr : &dialog->Regions();
}

int ClientAreaAccessible::ControlCount() const {
    return QAccessibleWidget::childCount();
}

int ClientAreaAccessible::RegionCount() const {
    const DrawnRegions* regions = Regions();
    return regions == nullptr ? 0 : static_cast<int>(regions->Listed().size());
}

int ClientAreaAccessible::childCount() const {
    return ControlCount() + RegionCount() + (AnnouncementInterface() != nullptr ? 1 : 0);
}

QAccessibleInterface* ClientAreaAccessible::child(int index) const {
    const int controls = ControlCount();
    if (index < controls) {
        return QAccessibleWidget::child(index);
    }
    if (index == controls + RegionCount()) {
        return AnnouncementInterface();
    }
    const DrawnRegions* regions = Regions();
    const auto at = static_cast<std::size_t>(index - controls);
    if (regions == nullptr || at >= regions->Listed().size()) {
        return nullptr;
    }
    return RegionInterface(regions->Listed()[at]->id);
}

int ClientAreaAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const DrawnRegions* regions = Regions();
    if (const auto* region = dynamic_cast<const DrawnRegionAccessible*>(child);
        region != nullptr && regions != nullptr) {
        const std::vector<const DrawnRegion*> listed = regions->Listed();
        for (std::size_t i = 0; i < listed.size(); ++i) {
            if (listed[i]->id == region->Id() && RegionInterface(listed[i]->id) == child) {
                return ControlCount() + static_cast<int>(i);
            }
        }
        return -1;
    }
    if (dynamic_cast<const AnnouncementAccessible*>(child) != nullptr) {
        return child == AnnouncementInterface() ? ControlCount() + RegionCount() : -1;
    }
    return QAccessibleWidget::indexOfChild(child);
}

// Controls lie above what the program draws.
QAccessibleInterface* ClientAreaAccessible::childAt(int x, int y) const {
    if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) {
        return control;
    }
    const DrawnRegions* regions = Regions();
    if (regions == nullptr) {
        return nullptr;
    }
    const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
    for (const DrawnRegion* region : regions->Listed()) {
        if (region->rect.contains(point)) {
            return RegionInterface(region->id);
        }
    }
    return nullptr;
}

QAccessibleInterface* ClientAreaAccessible::RegionInterface(int id) const {
    const DrawnRegions* regions = Regions();
    if (regions == nullptr || regions->Find(id) == nullptr) {
        return nullptr;
    }
    auto it = regionIds_.find(id);
    if (it == regionIds_.end()) {
        auto* region = new DrawnRegionAccessible(widget(), id);
        it = regionIds_.emplace(id, QAccessible::registerAccessibleInterface(region)).first;
    }
    return QAccessible::accessibleInterface(it->second);
}

QAccessibleInterface* ClientAreaAccessible::AnnouncementInterface() const {
    const DialogPeer* dialog = DialogPeer::FromWidget(widget()->window());
    if (dialog == nullptr || dialog->LastAnnouncement().Text().isEmpty()) {
        return nullptr;
    }
    if (announcementId_ == 0) {
        announcementId_ =
            QAccessible::registerAccessibleInterface(new AnnouncementAccessible(widget()));
    }
    return QAccessible::accessibleInterface(announcementId_);
}

}  // namespace platform::qt
