// What a backend can do beyond the windows every backend makes. The core asks
// before it relies on one; where a backend says no, the core falls back or
// reports it (ReportUnsupported), never drops it silently.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace platform {

enum class Capability : std::uint32_t {
    // A region of a client area that the program draws itself, shown to
    // assistive technology as a picture with a name and a description.
    DrawnRegions = 1u << 0,
    // A dialog heard as an alert, whose texts a screen reader reads as it opens.
    Alerts = 1u << 1,
    // A text said to assistive technology at once, whatever has the focus.
    Announcements = 1u << 2,
    // On a dense screen, each client pixel a sharp square of whole device pixels.
    Scaling = 1u << 3,
    // A picture of a client area with its controls drawn over it, as the
    // window shows it (for programs that record their own frames).
    WindowPictures = 1u << 4,
    // The mouse sent to a dialog's client area wherever it is, while the
    // dialog has the capture (CWnd::SetCapture).
    MouseCapture = 1u << 5,
    // A drop-down list tells when it opens and closes (CBN_DROPDOWN,
    // CBN_CLOSEUP).
    DropDownNotices = 1u << 6,
    // The program runs in a page with an address whose fragment it reads as
    // it starts and writes anew as its state changes (CWinApp's
    // GetAddressFragment and SetAddressFragment), so that a link opens a state.
    PageAddress = 1u << 7,
    // Menu items that show a check mark or a radio bullet as the program
    // sets them (CMenu::CheckMenuItem, CheckMenuRadioItem), told to
    // assistive technology as checked or not.
    MenuChecks = 1u << 8,
};

// What the capability is, in words for a report.
std::string_view Describe(Capability capability);

class Capabilities {
public:
    constexpr Capabilities() = default;
    constexpr Capabilities(std::initializer_list<Capability> capabilities) {
        for (Capability c : capabilities) {
            bits_ |= static_cast<std::uint32_t>(c);
        }
    }
    constexpr bool Has(Capability capability) const {
        return (bits_ & static_cast<std::uint32_t>(capability)) != 0;
    }

private:
    std::uint32_t bits_ = 0;
};

}  // namespace platform
