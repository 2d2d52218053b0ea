#include "platform/qt/announcement_accessible.h"

#include "platform/qt/dialog_peer.h"

namespace platform::qt {

const QString* AnnouncementAccessible::Text() const {
    const DialogPeer* dialog = area_ == nullptr ? nullptr : DialogPeer::FromWidget(area_->window());
    return dialog == nullptr || dialog->LastAnnouncement().Text().isEmpty()
               ? nullptr
               : &dialog->LastAnnouncement().Text();
}

bool AnnouncementAccessible::isValid() const {
    return Text() != nullptr;
}

QWindow* AnnouncementAccessible::window() const {
    return area_ == nullptr ? nullptr : area_->window()->windowHandle();
}

QAccessibleInterface* AnnouncementAccessible::parent() const {
    return area_ == nullptr ? nullptr : QAccessible::queryAccessibleInterface(area_.data());
}

QString AnnouncementAccessible::text(QAccessible::Text kind) const {
    const QString* said = Text();
    return said != nullptr && kind == QAccessible::Name ? *said : QString();
}

QAccessible::State AnnouncementAccessible::state() const {
    QAccessible::State state;
    if (area_ == nullptr || !area_->isVisible()) {
        state.invisible = true;
    }
    return state;
}

}  // namespace platform::qt
