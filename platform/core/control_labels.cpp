#include "platform/core/control_labels.h"

#include <optional>

#include "platform/framework/win_styles.h"

namespace platform {
namespace {

bool IsPicture(const ControlTemplate& c) {
    return (c.style & SS_TYPEMASK) == SS_BITMAP;
}

bool IsLabel(const ControlTemplate& c) {
    return c.kind == ControlClass::Static && !IsPicture(c) && (c.style & SS_SUNKEN) == 0 &&
           (c.style & WS_VISIBLE) != 0 && !c.text.empty();
}

bool NeedsLabel(const ControlTemplate& c) {
    return c.kind == ControlClass::Edit || c.kind == ControlClass::Trackbar ||
           c.kind == ControlClass::ComboBox ||
           (c.kind == ControlClass::Static && !IsPicture(c) && (c.style & SS_SUNKEN) != 0);
}

bool Overlap(int start1, int length1, int start2, int length2) {
    return start1 < start2 + length2 && start2 < start1 + length1;
}

// How far the label stands from the control, when it stands above it or left
// of it; nothing when it stands elsewhere.
std::optional<int> Gap(const ControlTemplate& label, const ControlTemplate& control) {
    const int labelBottom = label.y + label.cy;
    const int labelRight = label.x + label.cx;
    if (labelBottom <= control.y && Overlap(label.x, label.cx, control.x, control.cx)) {
        return control.y - labelBottom;
    }
    if (labelRight <= control.x && Overlap(label.y, label.cy, control.y, control.cy)) {
        return control.x - labelRight;
    }
    return std::nullopt;
}

}  // namespace

std::vector<int> FindControlLabels(std::span<const ControlTemplate> controls) {
    std::vector<int> labels(controls.size(), -1);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!NeedsLabel(controls[i])) {
            continue;
        }
        int nearest = kLabelGap + 1;
        for (std::size_t j = 0; j < controls.size(); ++j) {
            if (!IsLabel(controls[j])) {
                continue;
            }
            if (const std::optional<int> gap = Gap(controls[j], controls[i]);
                gap && *gap < nearest) {
                nearest = *gap;
                labels[i] = static_cast<int>(j);
            }
        }
    }
    return labels;
}

}  // namespace platform
