#include "platform/qt/drawn_area_accessible.h"

#include "platform/qt/dialog_peer.h"
#include "platform/qt/drawn_area.h"

namespace platform::qt {

DrawnAreaAccessible::DrawnAreaAccessible(DrawnArea* area)
    : QAccessibleWidget(area, QAccessible::Graphic) {}

QString DrawnAreaAccessible::text(QAccessible::Text kind) const {
    const auto* area = static_cast<const DrawnArea*>(widget());
    const DialogPeer* dialog = DialogPeer::FromWidget(area->window());
    const DrawnRegion* region =
        dialog == nullptr ? nullptr : dialog->Regions().Find(area->ControlId());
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

}  // namespace platform::qt
