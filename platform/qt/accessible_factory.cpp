#include "platform/qt/accessible_factory.h"

#include <QAccessible>
#include <QPushButton>

#include "platform/qt/client_area.h"
#include "platform/qt/client_area_accessible.h"
#include "platform/qt/dialog_accessible.h"
#include "platform/qt/dialog_frame.h"
#include "platform/qt/drawn_area.h"
#include "platform/qt/drawn_area_accessible.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/edit_box_accessible.h"
#include "platform/qt/list_widget.h"
#include "platform/qt/list_widget_accessible.h"

namespace platform::qt {
namespace {

// None of these classes has a meta-object of its own, so Qt asks about them
// by the class name of the Qt widget they derive from.
QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
    if (auto* frame = dynamic_cast<DialogFrame*>(object)) {
        return new DialogAccessible(frame);
    }
    if (auto* area = dynamic_cast<ClientArea*>(object)) {
        return new ClientAreaAccessible(area);
    }
    if (auto* box = dynamic_cast<EditBox*>(object)) {
        return new EditBoxAccessible(box);
    }
    if (auto* area = dynamic_cast<DrawnArea*>(object)) {
        return new DrawnAreaAccessible(area);
    }
    if (auto* list = dynamic_cast<ListWidget*>(object)) {
        return new ListWidgetAccessible(list);
    }
    return nullptr;
}

// Qt 6.4 sends a widget's new name over AT-SPI with the object itself where
// the new text belongs. Orca 43 speaks the focused object's new name and
// hands that object to its speech, which rejects it ("bad content sent to
// speak()"), so a push button's new caption was never heard. What a press
// did is said by the program (CWnd::Announce), and screen readers read a
// name afresh when they present it; so a push button's new name is not
// sent. Everything else goes on to Qt's bridge: an installed handler stands
// in for it, and steps aside for the one event.
void SendOn(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged &&
        qobject_cast<QPushButton*>(event->object()) != nullptr) {
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&SendOn);
}

}  // namespace

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeInterface);
        QAccessible::installUpdateHandler(&SendOn);
        return true;
    }();
    (void)installed;
}

}  // namespace platform::qt
