// A dialog's window as assistive technology sees it: a dialog named after
// its caption, or an alert for a message box, whose text a screen reader
// reads out as it opens.
#pragma once

#include <QAccessibleWidget>

namespace platform::qt {

class DialogAccessible final : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Dialog) {}
    QAccessible::Role role() const override;
};

}  // namespace platform::qt
