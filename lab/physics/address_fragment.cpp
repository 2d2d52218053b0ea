#include "lab/physics/address_fragment.h"

#include <optional>
#include <vector>

#include "lab/physics/input_boxes.h"
#include "lab/physics/plain_text.h"
#include "lab/physics/pulse_boxes.h"
#include "lab/physics/readout_text.h"
#include "lab/physics/shortest_decimal.h"

namespace lab {
namespace {

// Messages for this many bad settings; the rest are counted.
constexpr std::size_t kToldProblems = 3;

enum class Key { Lesson, R, X, Z0, Vg, Rg, Rl, W, Waveform };

struct KeyEntry {
    std::string_view lowerName;  // compared in any case
    Key key;
};

constexpr KeyEntry kKeys[] = {
    {"lesson", Key::Lesson}, {"r", Key::R},   {"x", Key::X},
    {"z0", Key::Z0},         {"vg", Key::Vg}, {"rg", Key::Rg},
    {"rl", Key::Rl},         {"w", Key::W},   {"waveform", Key::Waveform},
};

struct Pair {
    std::string_view raw;  // as it stood, for the message
    std::optional<Key> key;
    std::optional<std::u8string> value;  // none where the decoding failed
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "%41" is "A"; a "%" without two hexadecimal digits makes the text bad.
// "+" stays "+", as the fragment is no form: 1e+3 keeps its sign.
std::optional<std::u8string> PercentDecoded(std::string_view text) {
    std::u8string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += static_cast<char8_t>(text[i]);
            continue;
        }
        const int nHigh = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int nLow = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (nHigh < 0 || nLow < 0) {
            return std::nullopt;
        }
        decoded += static_cast<char8_t>(nHigh * 16 + nLow);
        i += 2;
    }
    return decoded;
}

std::optional<Key> KeyOf(const std::u8string& name) {
    for (const KeyEntry& entry : kKeys) {
        if (IsWord(name, entry.lowerName) && name.size() == entry.lowerName.size()) {
            return entry.key;
        }
    }
    return std::nullopt;
}

std::vector<Pair> SplitPairs(std::string_view fragment) {
    std::vector<Pair> pairs;
    std::size_t nStart = 0;
    while (nStart <= fragment.size()) {
        std::size_t nEnd = fragment.find('&', nStart);
        if (nEnd == std::string_view::npos) {
            nEnd = fragment.size();
        }
        const std::string_view raw = fragment.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        if (raw.empty()) {
            continue;
        }
        Pair pair{.raw = raw, .key = std::nullopt, .value = std::nullopt};
        const std::size_t nEquals = raw.find('=');
        const std::optional<std::u8string> name = PercentDecoded(raw.substr(0, nEquals));
        if (name) {
            pair.key = KeyOf(*name);
        }
        if (nEquals != std::string_view::npos) {
            pair.value = PercentDecoded(raw.substr(nEquals + 1));
        }
        pairs.push_back(pair);
    }
    return pairs;
}

bool OfPulses(Key key) {
    return key == Key::Vg || key == Key::Rg || key == Key::Rl || key == Key::W ||
           key == Key::Waveform;
}

// Why the pair's value is bad, or nothing when it set the setup.
std::optional<std::u8string> Apply(Key key, const std::u8string& value, LabSetup& setup) {
    const auto takes = [](InputBox box) {
        return u8"the " + std::u8string(BoxSubject(box)) + u8" takes " +
               std::u8string(BoxTakes(box));
    };
    PulseSetup& pulses = setup.pulses;
    switch (key) {
        case Key::Lesson:
            return std::nullopt;  // read before the others
        case Key::R:
            if (const std::optional<Resistance> r = ReadLoadResistance(value)) {
                setup.standingWaves.load.dResistance = r->dOhms;
                setup.standingWaves.load.bOpen = r->bOpen;
                return std::nullopt;
            }
            return takes(InputBox::LoadResistance);
        case Key::X:
            if (const std::optional<double> x = ReadLoadReactance(value)) {
                setup.standingWaves.load.dReactance = *x;
                return std::nullopt;
            }
            return takes(InputBox::LoadReactance);
        case Key::Z0:
            if (const std::optional<double> z0 = ReadLineImpedance(value)) {
                (setup.lesson == Lesson::Pulses ? pulses.dLineImpedance
                                                : setup.standingWaves.dLineImpedance) = *z0;
                return std::nullopt;
            }
            return takes(InputBox::LineImpedance);
        case Key::Vg:
            if (const std::optional<double> vg = ReadSourceVoltage(value)) {
                pulses.dSourceVoltage = *vg;
                return std::nullopt;
            }
            return takes(InputBox::SourceVoltage);
        case Key::Rg:
            if (const std::optional<double> rg = ReadSourceResistance(value)) {
                pulses.dSourceResistance = *rg;
                return std::nullopt;
            }
            return takes(InputBox::SourceResistance);
        case Key::Rl:
            if (const std::optional<Resistance> rl = ReadPulseLoadResistance(value)) {
                pulses.load = *rl;
                return std::nullopt;
            }
            return takes(InputBox::PulseLoadResistance);
        case Key::W:
            if (const std::optional<int> w = ReadPulseWidth(value)) {
                pulses.nPulseWidthSteps = *w;
                return std::nullopt;
            }
            return takes(InputBox::PulseWidth);
        case Key::Waveform:
            if (const std::optional<Waveform> waveform = WaveformOfWord(value)) {
                pulses.waveform = *waveform;
                return std::nullopt;
            }
            break;
    }
    return std::u8string(u8"the waveform takes step, pulse or sine");
}

class Problems {
public:
    void Add(std::string_view raw, std::u8string_view why) {
        if (++m_nCount > kToldProblems) {
            return;
        }
        if (!m_sText.empty()) {
            m_sText += u8' ';
        }
        m_sText += u8"Ignored \"" + QuoteText(AsUtf8(raw)) + u8"\" in the page address: ";
        m_sText += why;
        m_sText += u8'.';
    }

    std::u8string Text() const {
        if (m_nCount <= kToldProblems) {
            return m_sText;
        }
        const std::size_t nMore = m_nCount - kToldProblems;
        return m_sText + u8" Ignored " + FromAscii(std::to_string(nMore)) +
               (nMore == 1 ? u8" more setting." : u8" more settings.");
    }

private:
    std::u8string m_sText;
    std::size_t m_nCount = 0;
};

std::string Number(double dValue) {
    return ShortestDecimalText(dValue);
}

}  // namespace

FragmentReading ReadAddressFragment(std::string_view fragment) {
    if (fragment.starts_with('#')) {
        fragment.remove_prefix(1);
    }
    const std::vector<Pair> pairs = SplitPairs(fragment);
    FragmentReading reading;
    Problems problems;
    // The lesson first, wherever it stands: the others belong to one lesson.
    for (const Pair& pair : pairs) {
        if (pair.key != Key::Lesson || !pair.value) {
            continue;
        }
        if (const std::optional<Lesson> lesson = LessonOfWord(*pair.value)) {
            reading.setup.lesson = *lesson;
        }
    }
    const bool bPulses = reading.setup.lesson == Lesson::Pulses;
    for (const Pair& pair : pairs) {
        if (!pair.key) {
            problems.Add(pair.raw, u8"no such setting");
        } else if (!pair.value) {
            problems.Add(pair.raw, pair.raw.find('=') == std::string_view::npos
                                       ? u8"it has no value"
                                       : u8"a % is not followed by two hexadecimal digits");
        } else if (*pair.key == Key::Lesson) {
            if (!LessonOfWord(*pair.value)) {
                problems.Add(pair.raw, u8"the lesson is standing or pulses");
            }
        } else if (OfPulses(*pair.key) && !bPulses) {
            problems.Add(pair.raw, u8"it belongs to the pulses lesson (lesson=pulses)");
        } else if ((*pair.key == Key::R || *pair.key == Key::X) && bPulses) {
            problems.Add(pair.raw, u8"it belongs to the standing-waves lesson");
        } else if (const std::optional<std::u8string> why =
                       Apply(*pair.key, *pair.value, reading.setup)) {
            problems.Add(pair.raw, *why);
        }
    }
    reading.sMessage = problems.Text();
    return reading;
}

std::string AddressFragmentOf(const LabSetup& setup) {
    std::string sText;
    if (setup.lesson == Lesson::StandingWaves) {
        const StandingWaveSetup& standing = setup.standingWaves;
        sText += "R=";
        sText += standing.load.bOpen ? "open" : Number(standing.load.dResistance);
        sText += "&X=";
        sText += Number(standing.load.bOpen ? 0.0 : standing.load.dReactance);
        sText += "&Z0=";
        sText += Number(standing.dLineImpedance);
        return sText;
    }
    const PulseSetup& pulses = setup.pulses;
    const std::u8string sWidth = PulseWidthText(pulses.nPulseWidthSteps);
    sText += "lesson=pulses&Vg=";
    sText += Number(pulses.dSourceVoltage);
    sText += "&Rg=";
    sText += Number(pulses.dSourceResistance);
    sText += "&Z0=";
    sText += Number(pulses.dLineImpedance);
    sText += "&RL=";
    sText += pulses.load.bOpen ? "open" : Number(pulses.load.dOhms);
    sText += "&w=";
    sText.append(sWidth.begin(), sWidth.end());
    sText += "&waveform=";
    sText += WaveformWord(pulses.waveform);
    return sText;
}

}  // namespace lab
