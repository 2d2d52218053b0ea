#include "platform/qt/drawn_region_accessible.h"

#include "platform/qt/dialog_peer.h"

namespace platform::qt {

const DrawnRegion* DrawnRegionAccessible::Region() const {
    const DialogPeer* dialog = area_ == nullptr ? nullptr : DialogPeer::FromWidget(area_->window());
    return dialog == nullptr ? nullptr : dialog->Regions().Find(id_);
}

bool DrawnRegionAccessible::isValid() const {
    return Region() != nullptr;
}

QWindow* DrawnRegionAccessible::window() const {
    return area_ == nullptr ? nullptr : area_->window()->windowHandle();
}

QAccessibleInterface* DrawnRegionAccessible::parent() const {
    return area_ == nullptr ? nullptr : QAccessible::queryAccessibleInterface(area_.data());
}

QString DrawnRegionAccessible::text(QAccessible::Text kind) const {
    return RegionText(Region(), kind);
}

QRect DrawnRegionAccessible::rect() const {
    const DrawnRegion* region = Region();
    if (region == nullptr) {
        return {};
    }
    return QRect(area_->mapToGlobal(region->rect.topLeft()), region->rect.size());
}

QAccessible::State DrawnRegionAccessible::state() const {
    QAccessible::State state;
    if (area_ == nullptr || !area_->isVisible()) {
        state.invisible = true;
    }
    return state;
}

}  // namespace platform::qt
