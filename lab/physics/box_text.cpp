#include "lab/physics/box_text.h"

#include "lab/physics/readout_text.h"
#include "lab/physics/shortest_decimal.h"

namespace lab {

std::u8string NumberBoxText(double dValue) {
    return FromAscii(ShortestDecimalText(dValue));
}

std::u8string ResistanceBoxText(double dOhms, bool bOpen) {
    return bOpen ? std::u8string(u8"open") : NumberBoxText(dOhms);
}

}  // namespace lab
