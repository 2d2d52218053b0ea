// A dialog's client area as assistive technology sees it: the controls, and
// after them the regions that the program draws itself (DrawnRegions).
#pragma once

#include <QAccessibleWidget>
#include <map>

namespace platform::qt {

class DrawnRegions;

class ClientAreaAccessible final : public QAccessibleWidget {
public:
    explicit ClientAreaAccessible(QWidget* area);
    ~ClientAreaAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The region with this id, made when first asked for; null when the
    // client area has no such region.
    QAccessibleInterface* RegionInterface(int id) const;

private:
    const DrawnRegions* Regions() const;
    int ControlCount() const;

    // The regions' interfaces, registered with Qt's accessibility, which
    // hands them out by id; they go with this one.
    mutable std::map<int, QAccessible::Id> regionIds_;
};

}  // namespace platform::qt
