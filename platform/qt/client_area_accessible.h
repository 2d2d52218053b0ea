// A dialog's client area as assistive technology sees it: the controls, after
// them the regions that the program draws itself (DrawnRegions), and last,
// once the dialog has said something, its Announcement.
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
    // The dialog's last announcement; null until it has said something.
    QAccessibleInterface* AnnouncementInterface() const;

private:
    const DrawnRegions* Regions() const;
    int ControlCount() const;
    int RegionCount() const;

    // The regions' interfaces, registered with Qt's accessibility, which
    // hands them out by id; they go with this one.
    mutable std::map<int, QAccessible::Id> regionIds_;
    mutable QAccessible::Id announcementId_ = 0;
};

}  // namespace platform::qt
