// A drawn area as assistive technology sees it: a picture that takes the
// focus, named and described as the program described its region
// (CWnd::SetAccessibleRegion with the area's id).
#pragma once

#include <QAccessibleWidget>

namespace platform::qt {

class DrawnArea;

class DrawnAreaAccessible final : public QAccessibleWidget {
public:
    explicit DrawnAreaAccessible(DrawnArea* area);

    QString text(QAccessible::Text kind) const override;
};

}  // namespace platform::qt
