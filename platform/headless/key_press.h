// A key as the headless backend takes it from whoever plays the user (a
// test, a script): no keyboard layout, so a character key carries its
// character.
#pragma once

namespace platform::headless {

enum class Key {
    Character,  // the key of `character`
    Space,
    Tab,
    Enter,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F4,
    // A modifier pressed and released alone.
    Alt,
    Shift,
    Ctrl,
};

struct KeyPress {
    Key key;
    char32_t character = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    bool Plain() const { return !shift && !ctrl && !alt; }
};

}  // namespace platform::headless
