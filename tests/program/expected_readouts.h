// What a Start/Stop press should write into the four readouts for a given
// text of the load impedance box, worked out from the line model alone, and
// a check of the readouts' form that does not use the model.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

struct Readouts {
    std::string zl, gamma, vmin, vmax;

    bool operator==(const Readouts&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Readouts& r);

// The part of the box's text (Windows-1252) that a press reads: its first
// LOAD_TEXT_MAX characters, which go through a C string, so a NUL ends them.
std::string UsedLoadText(std::string_view boxText);

// The readouts of a press with `boxText` in the box.
Readouts ExpectedReadouts(std::string_view boxText);

// The main dialog's readouts as shown.
Readouts ShownReadouts();

// Empty when every readout has its form: ZL echoes the used text, or reads
// "0.00" when that is empty; each number has four decimals or is an
// infinity. Else what is wrong.
std::string ReadoutFormFault(std::string_view boxText, const Readouts& shown);

// `text` as a C++ string literal for failure messages, e.g. "12\x80"; beyond
// `maxBytes` only the start and the length are shown.
std::string Quoted(std::string_view text, std::size_t maxBytes = 80);
