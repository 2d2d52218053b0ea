#include "lab/physics/readout_text.h"

#include "model/readout_format.h"

namespace lab {

std::u8string FromAscii(std::string_view text) {
    return std::u8string(text.begin(), text.end());
}

std::u8string ReadoutNumber(double dValue) {
    return FromAscii(FormatReadout(dValue));
}

std::u8string ReadoutWithUnit(double dValue, std::u8string_view unit) {
    std::u8string sText = ReadoutNumber(dValue);
    sText += u8' ';
    sText += unit;
    return sText;
}

}  // namespace lab
