// The regions of a dialog's client area that the program draws itself and
// shows to assistive technology, each as a picture with a name and a
// description (CWnd::SetAccessibleRegion). A screen reader that listens hears
// of each new region and of each change; while none listens, they are only
// kept.
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>
#include <vector>

class QWidget;

namespace platform::qt {

struct DrawnRegion {
    int id;
    QRect rect;  // in client pixels
    QString name;
    QString description;
};

class DrawnRegions {
public:
    // The widget that shows the client area, whose accessible children the
    // regions are.
    void SetArea(QWidget* area) { area_ = area; }

    // Adds the region, or changes the one with its id.
    void Set(const DrawnRegion& region);
    const std::vector<DrawnRegion>& All() const { return regions_; }
    const DrawnRegion* Find(int id) const;

private:
    void Notify(int id, QAccessible::Event event) const;

    QWidget* area_ = nullptr;
    std::vector<DrawnRegion> regions_;
};

}  // namespace platform::qt
