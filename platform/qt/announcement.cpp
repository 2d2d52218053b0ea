#include "platform/qt/announcement.h"

#include <QWidget>

#include "platform/qt/client_area_accessible.h"

namespace platform::qt {

void Announcement::Say(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    const bool there = !text_.isEmpty();
    // The old text goes and the new one appears: the appearing is what a
    // screen reader speaks.
    if (there) {
        Notify(QAccessible::ObjectHide);
    }
    text_ = text;
    if (!there) {
        Notify(QAccessible::ObjectCreated);
    }
    Notify(QAccessible::ObjectShow);
}

void Announcement::Notify(QAccessible::Event event) const {
    if (area_ == nullptr || !QAccessible::isActive()) {
        return;
    }
    auto* area = dynamic_cast<ClientAreaAccessible*>(QAccessible::queryAccessibleInterface(area_));
    if (QAccessibleInterface* notice = area == nullptr ? nullptr : area->AnnouncementInterface()) {
        QAccessibleEvent notification(notice, event);
        QAccessible::updateAccessibility(&notification);
    }
}

}  // namespace platform::qt
