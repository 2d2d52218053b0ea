// What a client of Active Accessibility reads of a window, as a screen
// reader does: the client area's object and each of its children, the child
// at a point, and the events the program raises. Apart from the framework's
// headers, as native_probe.h is.
#pragma once

#include <string>
#include <vector>

#include "native_probe.h"

namespace probe {

struct AccessibleNode {
    bool object = false;  // a full object of its own; else a simple element
    long childId = -1;    // of a simple element, in its parent (0: the parent itself)
    long role = 0;
    long state = 0;
    std::wstring name;
    std::wstring description;
    std::wstring value;
    Rect location{};  // screen pixels
    bool operator==(const AccessibleNode&) const = default;
};

struct ClientArea {
    bool found = false;  // AccessibleObjectFromWindow gave an object
    AccessibleNode self;
    std::vector<AccessibleNode> children;  // AccessibleChildren's, in order
};

// The client area of `window` (OBJID_CLIENT) and its children.
ClientArea ReadClientArea(void* window);
// The system's object of a window as a whole (OBJID_WINDOW), as its parent
// should give it for a child window.
AccessibleNode ReadWindowObject(void* window);
// The object the system itself makes for a window's client area
// (CreateStdAccessibleObject), whatever the window answers.
AccessibleNode ReadStandardClient(void* window);
// What lies under a screen point, as the client area's accHitTest answers;
// childId -1 and no object for nothing.
AccessibleNode HitTest(void* window, int x, int y);
// What WM_GETOBJECT for the client area returns: 0 where the window leaves
// it to the system.
long long GetObjectAnswer(void* window);

// The client area's object held past its window's end: the result of
// get_accChildCount on it then.
class HeldClientArea {
public:
    explicit HeldClientArea(void* window);
    ~HeldClientArea();
    HeldClientArea(const HeldClientArea&) = delete;
    HeldClientArea& operator=(const HeldClientArea&) = delete;
    bool Held() const { return object_ != nullptr; }
    long ChildCountResult() const;  // an HRESULT

private:
    void* object_ = nullptr;
};

// The WinEvents of this process's windows, as an out-of-context hook (a
// screen reader's) gets them.
struct WinEvent {
    unsigned event;
    void* window;
    long object;
    long child;
    bool operator==(const WinEvent&) const = default;
};
void RecordWinEvents();
// Handles the thread's messages until `expected` has come (at most 5 s);
// then stops recording and gives every event recorded, in order.
std::vector<WinEvent> WinEventsUntil(const WinEvent& expected);
void StopRecordingWinEvents();

// The screen position of a window's client area's top left corner.
Rect ClientOnScreen(void* window);
// Presses a button as a click does (BM_CLICK).
void Click(void* button);

}  // namespace probe
