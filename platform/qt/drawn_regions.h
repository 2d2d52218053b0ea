// The regions of a dialog's client area that the program draws itself and
// shows to assistive technology, each as a picture with a name and a
// description (CWnd::SetAccessibleRegion). A screen reader that listens hears
// of each new region and of each change; while none listens, they are only
// kept. A region of a drawn area's id is that area's widget, which is the
// picture itself (DrawnAreaAccessible); the others are the client area's
// children of their own (Listed).
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>
#include <utility>
#include <vector>

class QWidget;

namespace platform::qt {

struct DrawnRegion {
    int id;
    QRect rect;  // in client pixels
    QString name;
    QString description;
};

// What assistive technology reads of a region: its name or description;
// nothing else, and nothing of no region.
QString RegionText(const DrawnRegion* region, QAccessible::Text kind);

class DrawnRegions {
public:
    // The widget that shows the client area, whose accessible children the
    // regions are.
    void SetArea(QWidget* area) { area_ = area; }

    // The widget of a drawn area, which the region of its id describes.
    void SetDrawnArea(int id, QWidget* widget) { drawnAreas_.emplace_back(id, widget); }

    // Adds the region, or changes the one with its id.
    void Set(const DrawnRegion& region);
    const std::vector<DrawnRegion>& All() const { return regions_; }
    const DrawnRegion* Find(int id) const;
    // The regions that are no drawn area's, in the order they were made.
    std::vector<const DrawnRegion*> Listed() const;

private:
    void Notify(int id, QAccessible::Event event) const;
    QWidget* DrawnAreaOf(int id) const;

    QWidget* area_ = nullptr;
    std::vector<DrawnRegion> regions_;
    std::vector<std::pair<int, QWidget*>> drawnAreas_;
};

}  // namespace platform::qt
