#include "expected_readouts.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "model/line_parameters.h"
#include "model/readout_format.h"
#include "platform/testing/window_driver.h"
#include "res/resource.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "-"? then "0" or digits without a leading zero, ".", four digits; or an
// infinity.
bool IsNumberReadout(std::string_view text) {
    if (text == "1.#INF" || text == "-1.#INF") {
        return true;
    }
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.size() - point - 1 != 4) {
        return false;
    }
    if (point > 1 && text.front() == '0') {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != point && !IsDigit(text[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Readouts& r) {
    return out << "{ZL " << Quoted(r.zl) << ", gamma " << Quoted(r.gamma) << ", Vmin "
               << Quoted(r.vmin) << ", Vmax " << Quoted(r.vmax) << "}";
}

std::string UsedLoadText(std::string_view boxText) {
    const std::string_view used = boxText.substr(0, LOAD_TEXT_MAX);
    return std::string(used.substr(0, used.find('\0')));
}

Readouts ExpectedReadouts(std::string_view boxText) {
    const std::string used = UsedLoadText(boxText);
    const LineParameters line = ComputeLineParameters(ParseLoadImpedance(used));
    return Readouts{ZlReadoutText(used), FormatReadout(line.dGamma), FormatReadout(line.dVmin),
                    FormatReadout(line.dVmax)};
}

Readouts ShownReadouts() {
    const platform::testing::WindowDriver main = platform::testing::Main();
    return Readouts{main.Text(IDC_ZL_VALUE), main.Text(IDC_GAMMA_VALUE), main.Text(IDC_VMIN_VALUE),
                    main.Text(IDC_VMAX_VALUE)};
}

std::string ReadoutFormFault(std::string_view boxText, const Readouts& shown) {
    const std::string used = UsedLoadText(boxText);
    if (shown.zl != (used.empty() ? std::string("0.00") : used)) {
        return "ZL reads " + Quoted(shown.zl) + " for the used text " + Quoted(used);
    }
    for (const auto& [name, text] :
         {std::pair{"gamma", &shown.gamma}, std::pair{"Vmin", &shown.vmin},
          std::pair{"Vmax", &shown.vmax}}) {
        if (!IsNumberReadout(*text)) {
            return std::string(name) + " reads " + Quoted(*text);
        }
    }
    return {};
}

std::string Quoted(std::string_view text, std::size_t maxBytes) {
    const std::size_t shown = std::min(text.size(), maxBytes);
    std::string out = "\"";
    for (std::size_t i = 0; i < shown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
            // A hex escape would swallow a hex digit after it.
            if (i + 1 < shown && IsHexDigit(text[i + 1])) {
                out += "\" \"";
            }
        }
    }
    out += '"';
    if (shown < text.size()) {
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}
