// What a dialog last said to assistive technology (WindowPeer::Announce),
// shown as a notification at the end of its client area's accessible
// children. A screen reader speaks a notification when it appears, whatever
// has the focus, and so each new text is made to appear again.
//
// Why a notification: Orca 43 speaks neither a focused object's new name nor
// its new description as Qt 6.4 sends them (with the object where AT-SPI
// expects the new text), and neither has an announcement event; a
// notification that shows, it speaks as "notification" and the text.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace platform::qt {

class Announcement {
public:
    // The widget that shows the client area, whose accessible child the
    // notification is.
    void SetArea(QWidget* area) { area_ = area; }

    // Replaces the text and shows it anew; an empty text says nothing.
    void Say(const QString& text);
    // Empty until something was said; then the notification is there.
    const QString& Text() const { return text_; }

private:
    void Notify(QAccessible::Event event) const;

    QWidget* area_ = nullptr;
    QString text_;
};

}  // namespace platform::qt
