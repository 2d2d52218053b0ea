#include "platform/qt/menu_marks.h"

#include <QAction>
#include <QActionGroup>
#include <QMenuBar>

namespace platform::qt {
namespace {

// What the program set; Qt's own checked state may differ for a moment.
constexpr char kMark[] = "programChecked";

}  // namespace

void MarkAction(QAction& action, bool checked) {
    action.setCheckable(true);
    action.setProperty(kMark, checked);
    action.setChecked(checked);
}

QAction* FindCommand(const QMenuBar& bar, UINT id) {
    for (QAction* action : bar.findChildren<QAction*>()) {
        const QVariant command = action->property("commandId");
        if (command.isValid() && command.toUInt() == id) {
            return action;
        }
    }
    return nullptr;
}

void ShowCheck(const QMenuBar& bar, UINT id, bool checked) {
    QAction* action = FindCommand(bar, id);
    if (action == nullptr) {
        return;
    }
    // A plain item of an earlier group that is checked now shows a check
    // mark beside the group's bullet: it leaves the group.
    QActionGroup* group = action->actionGroup();
    if (checked && group != nullptr && group->checkedAction() != nullptr &&
        group->checkedAction() != action) {
        action->setActionGroup(nullptr);
        if (group->actions().isEmpty()) {
            delete group;
        }
    }
    MarkAction(*action, checked);
}

void ShowRadio(QMenuBar& bar, const std::vector<UINT>& group, UINT checked) {
    QList<QAction*> actions;
    for (const UINT id : group) {
        if (QAction* action = FindCommand(bar, id)) {
            actions.append(action);
        }
    }
    if (actions.isEmpty()) {
        return;
    }
    QActionGroup* kept = actions.front()->actionGroup();
    if (kept == nullptr || kept->actions() != actions) {
        kept = new QActionGroup(&bar);
        // None checked is a state the program may set (CheckMenuItem).
        kept->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (QAction* action : actions) {
            QActionGroup* before = action->actionGroup();
            action->setActionGroup(kept);
            if (before != nullptr && before->actions().isEmpty()) {
                delete before;
            }
        }
    }
    for (QAction* action : actions) {
        MarkAction(*action, false);
    }
    for (QAction* action : actions) {
        if (action->property("commandId").toUInt() == checked) {
            MarkAction(*action, true);
        }
    }
}

void KeepMarks(QAction& action) {
    const auto restore = [](QAction& one) {
        const QVariant mark = one.property(kMark);
        one.setChecked(mark.isValid() && mark.toBool());
    };
    if (!action.isCheckable()) {
        return;
    }
    if (QActionGroup* group = action.actionGroup()) {
        // The unchecked first: an exclusive group then keeps the one checked.
        for (QAction* one : group->actions()) {
            if (!one->property(kMark).toBool()) {
                restore(*one);
            }
        }
        for (QAction* one : group->actions()) {
            if (one->property(kMark).toBool()) {
                restore(*one);
            }
        }
    } else {
        restore(action);
    }
}

}  // namespace platform::qt
