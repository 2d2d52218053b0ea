#include "platform/testing/accessibility_view.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <stdexcept>

#include "platform/core/message_pump.h"
#include "platform/qt/dialog_peer.h"
#include "platform/qt/testing/dialog_lookup.h"

namespace platform::testing {
namespace {

using qt::DialogOf;

std::string RoleName(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Dialog:
            return "dialog";
        case QAccessible::AlertMessage:
            return "alert";
        case QAccessible::EditableText:
            return "text";
        case QAccessible::StaticText:
            return "label";
        case QAccessible::Button:
            return "push button";
        case QAccessible::Graphic:
            return "image";
        case QAccessible::Slider:
            return "slider";
        case QAccessible::ComboBox:
            return "combo box";
        case QAccessible::Client:
            return "filler";
        case QAccessible::MenuBar:
            return "menu bar";
        case QAccessible::MenuItem:
            return "menu item";
        case QAccessible::PopupMenu:
            return "popup menu";
        case QAccessible::Separator:
            return "separator";
        case QAccessible::Notification:
            return "notification";
        default:
            return "role " + std::to_string(static_cast<int>(role));
    }
}

AccessibleNode NodeOf(QAccessibleInterface* iface) {
    AccessibleNode node;
    node.role = RoleName(iface->role());
    node.name = iface->text(QAccessible::Name).toStdString();
    node.description = iface->text(QAccessible::Description).toStdString();
    const auto labels = iface->relations(QAccessible::Label);
    if (!labels.isEmpty()) {
        node.labelledBy = labels.first().first->text(QAccessible::Name).toStdString();
    }
    if (QAccessibleValueInterface* value = iface->valueInterface()) {
        node.value = value->currentValue().toString().toStdString();
    } else {
        node.value = iface->text(QAccessible::Value).toStdString();
    }
    const QAccessible::State state = iface->state();
    node.focusable = state.focusable;
    node.focused = state.focused;
    node.editable = state.editable;
    node.checkable = state.checkable;
    node.checked = state.checked;
    return node;
}

void Collect(QAccessibleInterface* iface, std::vector<AccessibleNode>& nodes) {
    nodes.push_back(NodeOf(iface));
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface* child = iface->child(i)) {
            Collect(child, nodes);
        }
    }
}

QAccessibleInterface* ControlInterface(HWND hwnd, int id) {
    return QAccessible::queryAccessibleInterface(qt::ControlWidgetOf(hwnd, id));
}

QAccessibleTextInterface* TextOf(HWND hwnd, int id) {
    QAccessibleTextInterface* text = ControlInterface(hwnd, id)->textInterface();
    if (text == nullptr) {
        throw std::logic_error("control " + std::to_string(id) + " has no text interface");
    }
    return text;
}

QAccessibleEditableTextInterface* EditableOf(HWND hwnd, int id) {
    QAccessibleEditableTextInterface* editable =
        ControlInterface(hwnd, id)->editableTextInterface();
    if (editable == nullptr) {
        throw std::logic_error("control " + std::to_string(id) + " is not editable text");
    }
    return editable;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Settle() {
    MessagePump::Instance().PumpUntilIdle();
}

}  // namespace

std::vector<AccessibleNode> AccessibleTree(HWND dialog) {
    std::vector<AccessibleNode> nodes;
    Collect(QAccessible::queryAccessibleInterface(DialogOf(dialog).Frame()), nodes);
    return nodes;
}

AccessibleNode FindAccessible(HWND dialog, std::string_view role, std::string_view name) {
    for (const AccessibleNode& node : AccessibleTree(dialog)) {
        if (node.role == role && node.name == name) {
            return node;
        }
    }
    throw std::logic_error("no " + std::string(role) + " named " + std::string(name));
}

AccessibleNode AccessibleControl(HWND dialog, int id) {
    return NodeOf(ControlInterface(dialog, id));
}

void AccessibleSetValue(HWND dialog, int id, double value) {
    QAccessibleValueInterface* slider = ControlInterface(dialog, id)->valueInterface();
    if (slider == nullptr) {
        throw std::logic_error("control " + std::to_string(id) + " has no value");
    }
    slider->setCurrentValue(value);
    Settle();
}

std::string AccessibleText(HWND dialog, int id) {
    QAccessibleTextInterface* text = TextOf(dialog, id);
    return text->text(0, text->characterCount()).toStdString();
}

int AccessibleCaret(HWND dialog, int id) {
    return TextOf(dialog, id)->cursorPosition();
}

void AccessibleSetText(HWND dialog, int id, std::string_view text) {
    // What AT-SPI's SetTextContents asks of Qt.
    EditableOf(dialog, id)->replaceText(0, TextOf(dialog, id)->characterCount(), FromUtf8(text));
    Settle();
}

void AccessibleInsertText(HWND dialog, int id, int offset, std::string_view text) {
    EditableOf(dialog, id)->insertText(offset, FromUtf8(text));
    Settle();
}

void AccessibleDeleteText(HWND dialog, int id, int start, int end) {
    EditableOf(dialog, id)->deleteText(start, end);
    Settle();
}

}  // namespace platform::testing
