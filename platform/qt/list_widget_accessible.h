// The drop-down list as assistive technology sees it: a combo box labelled
// by its label, whose one child is the list of items, and whose text is the
// chosen item's. Qt 6.4's own combo box offers screen readers no way to the
// chosen item (its bridge has no selection interface), so Orca heard the
// list's label and role and nothing of its choice; a screen reader reads a
// combo box's text as its value. Read-only: the text has no caret and no
// selection to set.
#pragma once

#include <QAccessibleWidget>

namespace platform::qt {

class ListWidget;

class ListWidgetAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListWidgetAccessible(ListWidget* list);

    void* interface_cast(QAccessible::InterfaceType type) override;
    // Expandable, and expanded while the list is open.
    QAccessible::State state() const override;
    // Named as Qt names a combo box on Linux: by its choice, by its label
    // while it has none; the label comes as "labelled by" too.
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Opening and closing the list, as Qt's combo box does.
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // Text: the chosen item's.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    ListWidget* List() const;
    QString Choice() const;
};

}  // namespace platform::qt
