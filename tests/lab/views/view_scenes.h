// Each view of both lessons in a few fixed states: the reference pictures
// that every build must draw alike, and what lab_view_pictures writes out to
// look at.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/CDC.h"

namespace view_tests {

struct ViewScene {
    std::string name;
    SIZE size;
    // Draws the view at (0, 0).
    std::function<void(CDC&)> draw;
};

std::vector<ViewScene> ReferenceScenes();

}  // namespace view_tests
