// The check marks of a menu bar's actions as the program sets them: a
// checkable action, checked or not, and for a group of radio items an
// exclusive action group, so that the style draws bullets and assistive
// technology hears the items as checked or not. The program alone changes a
// mark: what Qt toggles by itself on a click is put back (KeepMarks).
#pragma once

#include <vector>

#include "platform/framework/win_types.h"

class QAction;
class QMenuBar;

namespace platform::qt {

// The action of the command item `id` in the bar's pop-ups, if any.
QAction* FindCommand(const QMenuBar& bar, UINT id);

// The action checkable, and checked or not, as the program says.
void MarkAction(QAction& action, bool checked);

void ShowCheck(const QMenuBar& bar, UINT id, bool checked);
void ShowRadio(QMenuBar& bar, const std::vector<UINT>& group, UINT checked);

// Puts back the marks the program set on `action` and its group, after Qt
// toggled them as the action was triggered.
void KeepMarks(QAction& action);

}  // namespace platform::qt
