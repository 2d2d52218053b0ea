#include "platform/headless/testing/key_chord.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace platform::headless {
namespace {

constexpr std::pair<std::string_view, Key> kNamedKeys[] = {
    {"Space", Key::Space},
    {"Tab", Key::Tab},
    {"Enter", Key::Enter},
    {"Return", Key::Enter},
    {"Escape", Key::Escape},
    {"Esc", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Del", Key::Delete},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PageUp", Key::PageUp},
    {"PgUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"PgDn", Key::PageDown},
    {"F1", Key::F1},
    {"F4", Key::F4},
    {"Alt", Key::Alt},
    {"Shift", Key::Shift},
    {"Ctrl", Key::Ctrl},
};

}  // namespace

KeyPress ParseKeyChord(std::string_view chord) {
    KeyPress press{Key::Character};
    // Modifiers come first, each followed by '+'; a lone modifier is a key.
    for (;;) {
        const std::size_t plus = chord.find('+');
        if (plus == std::string_view::npos || plus + 1 == chord.size()) {
            break;
        }
        const std::string_view modifier = chord.substr(0, plus);
        if (modifier == "Shift") {
            press.shift = true;
        } else if (modifier == "Ctrl") {
            press.ctrl = true;
        } else if (modifier == "Alt") {
            press.alt = true;
        } else if (modifier == "Num") {
            // The keypad's key does what the main block's does.
        } else {
            throw std::logic_error("unknown modifier in the key chord " + std::string(chord));
        }
        chord.remove_prefix(plus + 1);
    }
    for (const auto& [name, key] : kNamedKeys) {
        if (chord == name) {
            press.key = key;
            return press;
        }
    }
    if (chord.size() == 1 && static_cast<unsigned char>(chord[0]) > 0x20 &&
        static_cast<unsigned char>(chord[0]) < 0x7F) {
        char32_t c = static_cast<unsigned char>(chord[0]);
        // A letter key types its small letter, with Shift its capital.
        if (c >= U'A' && c <= U'Z' && !press.shift) {
            c = c - U'A' + U'a';
        }
        press.character = c;
        return press;
    }
    throw std::logic_error("unknown key chord " + std::string(chord));
}

}  // namespace platform::headless
