#include "platform/qt/accessible_factory.h"

#include <QAccessible>

#include "platform/qt/client_area.h"
#include "platform/qt/client_area_accessible.h"
#include "platform/qt/dialog_accessible.h"
#include "platform/qt/dialog_frame.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/edit_box_accessible.h"

namespace platform::qt {
namespace {

// None of these classes has a meta-object of its own, so Qt asks about them
// by the class name "QWidget".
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
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&MakeInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace platform::qt
