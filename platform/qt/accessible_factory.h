// Qt's accessibility for the widgets the framework makes itself: dialog
// windows, client areas with their drawn regions, edit boxes, drop-down lists
// and drawn areas. Qt asks for these only while assistive technology is
// active. Also keeps from the screen reader's bridge the one event that Qt
// 6.4 sends malformed: a push button's new name.
#pragma once

namespace platform::qt {

// Once per process; later calls do nothing.
void InstallAccessibleFactory();

}  // namespace platform::qt
