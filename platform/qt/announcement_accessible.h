// What a dialog last announced, as assistive technology sees it: a
// notification without children, named by the text, in the client area.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace platform::qt {

class AnnouncementAccessible final : public QAccessibleInterface {
public:
    explicit AnnouncementAccessible(QWidget* area) : area_(area) {}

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
    // Nothing on screen: no place that a pointer or flat review would meet.
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    const QString* Text() const;

    QPointer<QWidget> area_;
};

}  // namespace platform::qt
