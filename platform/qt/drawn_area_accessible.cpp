#include "platform/qt/drawn_area_accessible.h"

#include "platform/qt/dialog_peer.h"
#include "platform/qt/drawn_area.h"

namespace platform::qt {

DrawnAreaAccessible::DrawnAreaAccessible(DrawnArea* area)
    : QAccessibleWidget(area, QAccessible::Graphic) {}

QString DrawnAreaAccessible::text(QAccessible::Text kind) const {
    const auto* area = static_cast<const DrawnArea*>(widget());
    const DialogPeer* dialog = DialogPeer::FromWidget(area->window());
    return RegionText(dialog == nullptr ? nullptr : dialog->Regions().Find(area->ControlId()),
                      kind);
}

}  // namespace platform::qt
