#include "platform/backend/capabilities.h"

namespace platform {

std::string_view Describe(Capability capability) {
    switch (capability) {
        case Capability::DrawnRegions:
            return "show the regions a program draws itself to assistive technology";
        case Capability::Alerts:
            return "make a dialog heard as an alert";
        case Capability::Announcements:
            return "say a text to assistive technology";
        case Capability::Scaling:
            return "scale the client area by whole device pixels";
        case Capability::WindowPictures:
            return "draw a picture of a window with its controls";
        case Capability::MouseCapture:
            return "keep sending the mouse to a window that captured it";
        case Capability::DropDownNotices:
            return "tell when a drop-down list opens and closes";
        case Capability::PageAddress:
            return "keep the program's state in its page's address";
        case Capability::MenuChecks:
            return "show check marks on menu items";
    }
    return "do what was asked";
}

}  // namespace platform
