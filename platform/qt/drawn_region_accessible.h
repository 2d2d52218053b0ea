// One region of a client area that the program draws itself, as assistive
// technology sees it: a picture with the name and description the program
// gave it, placed where it is drawn.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace platform::qt {

struct DrawnRegion;

class DrawnRegionAccessible final : public QAccessibleInterface {
public:
    DrawnRegionAccessible(QWidget* area, int id) : area_(area), id_(id) {}

    int Id() const { return id_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override;

private:
    const DrawnRegion* Region() const;

    QPointer<QWidget> area_;
    int id_;
};

}  // namespace platform::qt
