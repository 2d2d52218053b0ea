// Whatever ends up in the load impedance box, a press of Start or Stop shows
// readouts of the right form whose values the line model gives for the first
// 19 characters of the box. Tens of thousands of generated texts of every
// kind of character, plus a table of hand-picked ones and a few megabytes.
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include "expected_readouts.h"
#include "program_fixture.h"

namespace {

enum class Delivery { Paste, PasteUtf8, Type };

struct BadInput {
    std::string text;  // Windows-1252, or UTF-8 for PasteUtf8
    Delivery delivery;
};

const char* NameOf(Delivery d) {
    return d == Delivery::Paste ? "paste" : d == Delivery::PasteUtf8 ? "paste UTF-8" : "type";
}

// Characters by kind, as Windows-1252 bytes. Line breaks end a paste, so they
// are rare.
const std::string kBlanks = " \t\v\f";
const std::string kSigns = "+-";
const std::string kDigits = "0123456789";
const std::string kPoints = ".,";
const std::string kLetters = "eExXaZo";
const std::string kControls = std::string("\0\x01\x08\x1B\x1F\x7F", 6);
const std::string kLineBreaks = "\r\n";
// Characters that Windows-1252 has no byte for, some of them digits or blanks
// of other scripts, a surrogate pair, a line separator and a byte sequence
// that is no UTF-8 at all; and a few that it does have.
const char* const kUtf8Only[] = {"\xCE\xA9",     "\xC4\x80",     "\xE6\x95\xB0", "\xF0\x9F\x98\x80",
                                 "\xEF\xBC\x91", "\xD9\xA3",     "\xE2\x80\xA8", "\xEF\xBB\xBF",
                                 "\xCC\x81",     "\xE2\x80\x83", "\xC3",         "\xFF"};
const char* const kUtf8In1252[] = {"\xE2\x82\xAC", "\xC3\xA9", "\xE2\x80\xB0", "\xC2\xA0"};

class TextGenerator {
public:
    explicit TextGenerator(std::uint32_t seed) : rng_(seed) {}

    BadInput Next() {
        const int kind = Pick(20);
        if (kind == 0) {
            return {PrintableText(Pick(12)), Delivery::Type};
        }
        if (kind <= 3) {
            return {Utf8Text(Length()), Delivery::PasteUtf8};
        }
        return {AnsiText(Length()), Delivery::Paste};
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    char PickOf(const std::string& s) { return s[static_cast<std::size_t>(Pick(int(s.size())))]; }

    // Mostly short, often around the 19 that count, sometimes far more.
    int Length() {
        switch (Pick(10)) {
            case 0:
                return 19;
            case 1:
                return 18 + 2 * Pick(2);  // 18 or 20
            case 2:
                return 21 + Pick(2000);
            case 3:
            case 4:
            case 5:
                return 9 + Pick(17);
            default:
                return Pick(9);
        }
    }

    char AnyByte() {
        switch (Pick(16)) {
            case 0:
            case 1:
                return PickOf(kBlanks);
            case 2:
            case 3:
                return PickOf(kSigns);
            case 4:
                return PickOf(kPoints);
            case 5:
                return PickOf(kLetters);
            case 6:
                return PickOf(kControls);
            case 7:
                return Pick(8) == 0 ? PickOf(kLineBreaks) : static_cast<char>(0x80 + Pick(128));
            default:
                return PickOf(kDigits);
        }
    }

    // Half of them look like a number: blanks, signs, digits, then anything.
    std::string AnsiText(int length) {
        std::string text;
        if (Pick(2) == 0) {
            text.append(static_cast<std::size_t>(Pick(4)), PickOf(kBlanks));
            for (int signs = Pick(4) == 0 ? 2 : Pick(2); signs > 0; --signs) {
                text += PickOf(kSigns);
            }
            for (int digits = Pick(13); digits > 0; --digits) {
                text += PickOf(kDigits);
            }
        }
        while (static_cast<int>(text.size()) < length) {
            text += AnyByte();
        }
        text.resize(static_cast<std::size_t>(length));
        return text;
    }

    std::string Utf8Text(int length) {
        std::string text;
        for (int i = 0; i < length; ++i) {
            switch (Pick(4)) {
                case 0:
                    text += kUtf8Only[Pick(std::size(kUtf8Only))];
                    break;
                case 1:
                    text += kUtf8In1252[Pick(std::size(kUtf8In1252))];
                    break;
                default:
                    const char c = AnyByte();
                    text += static_cast<unsigned char>(c) < 0x80 ? c : '7';  // ASCII only
            }
        }
        return text;
    }

    // What a keyboard can type: no control characters.
    std::string PrintableText(int length) {
        std::string text;
        while (static_cast<int>(text.size()) < length) {
            const char c = AnyByte();
            const auto u = static_cast<unsigned char>(c);
            if (u >= 0xA0 || (u >= 0x20 && u < 0x7F) || u == 0x80) {
                text += c;
            }
        }
        return text;
    }

    std::mt19937 rng_;
};

const BadInput kEdgeTexts[] = {
    {"", Delivery::Paste},
    {" ", Delivery::Paste},
    {"-", Delivery::Paste},
    {"+", Delivery::Paste},
    {"+-5", Delivery::Paste},
    {"--5", Delivery::Paste},
    {"-0", Delivery::Paste},
    {" \t\v\f-75", Delivery::Paste},
    {"-75", Delivery::Paste},
    {"-74", Delivery::Paste},
    {"-76", Delivery::Paste},
    {"75", Delivery::Paste},
    {"2147483647", Delivery::Paste},
    {"2147483648", Delivery::Paste},
    {"-2147483648", Delivery::Paste},
    {"-2147483649", Delivery::Paste},
    {"4294967221", Delivery::Paste},
    {"-4294967221", Delivery::Paste},
    {"1234567890123456789", Delivery::Paste},    // exactly 19
    {"12345678901234567890", Delivery::Paste},   // 20: the last digit is dropped
    {"000000000000000000075", Delivery::Paste},  // the 75 lies beyond the 19
    {"-000000000000000075", Delivery::Paste},    // 18 + sign
    {"                   5", Delivery::Paste},   // 19 blanks, then the digit
    {"99999999999999999999999999", Delivery::Paste},
    {"12.7", Delivery::Paste},
    {".5", Delivery::Paste},
    {"1e3", Delivery::Paste},
    {"0x1F", Delivery::Paste},
    {"1,000", Delivery::Paste},
    {"75 ohm", Delivery::Paste},
    {"5\r\n6", Delivery::Paste},  // a paste keeps the first line
    {"\n75", Delivery::Paste},
    {std::string("\0", 1), Delivery::Paste},
    {std::string("5\0"
                 "7",
                 3),
     Delivery::Paste},
    {std::string("-75\0"
                 "99",
                 6),
     Delivery::Paste},
    {"\x80\x81\x8D\x8F\x90\x9D\xA0\xFF", Delivery::Paste},
    {"\xA0"
     "100",
     Delivery::Paste},                                              // a no-break space is no blank
    {"\xEF\xBC\x91\xEF\xBC\x90\xEF\xBC\x90", Delivery::PasteUtf8},  // full-width 100
    {"\xD9\xA3", Delivery::PasteUtf8},                              // an Arabic-Indic 3
    {"100\xF0\x9F\x98\x80", Delivery::PasteUtf8},                   // then a surrogate pair
    {"\xE2\x80\x83"
     "50",
     Delivery::PasteUtf8},  // an em space
    {"50\xE2\x80\xA8"
     "7",
     Delivery::PasteUtf8},  // a line separator
    {"\xE2\x82\xAC"
     "5",
     Delivery::PasteUtf8},  // the euro sign has a byte
    {"117", Delivery::Type},
    {"  -76.5", Delivery::Type},
    {"\xE9\xFF\x80", Delivery::Type},
    // A megabyte or so, a few times.
    {"-75" + std::string(1 << 20, '9'), Delivery::Paste},
    {std::string(1 << 20, ' ') + "5", Delivery::Paste},
    {[] {
         std::string text;
         for (int i = 0; i < 350'000; ++i) {
             text += "\xE6\x95\xB0";
         }
         return text;
     }(),
     Delivery::PasteUtf8},
};

// Puts the text into the box as `input` says.
void Enter(const BadInput& input) {
    switch (input.delivery) {
        case Delivery::Paste:
            Main().Paste(IDC_LOAD_IMPEDANCE, input.text);
            break;
        case Delivery::PasteUtf8:
            Main().PasteUtf8(IDC_LOAD_IMPEDANCE, input.text);
            break;
        case Delivery::Type:
            Main().Paste(IDC_LOAD_IMPEDANCE, "");
            Main().Type(IDC_LOAD_IMPEDANCE, input.text);
            break;
    }
}

// What the box should hold afterwards, where the test can tell without a
// character set of its own: a paste keeps the first line, typing everything.
std::optional<std::string> ExpectedBoxText(const BadInput& input) {
    if (input.delivery == Delivery::PasteUtf8) {
        return std::nullopt;
    }
    return input.text.substr(0, input.text.find_first_of("\r\n"));
}

// Enters the text, presses the button and checks everything a press shows;
// empty when all is well.
std::string PressWith(const BadInput& input, bool& running) {
    Enter(input);
    const std::string box = Main().Text(IDC_LOAD_IMPEDANCE);
    if (const auto expected = ExpectedBoxText(input); expected && box != *expected) {
        return "the box holds " + Quoted(box);
    }
    Main().Click(IDC_START);
    running = !running;
    const std::string caption = Main().Text(IDC_START);
    if (caption != (running ? "Stop" : "Start")) {
        return "the button reads " + Quoted(caption);
    }
    const Readouts shown = ShownReadouts();
    if (std::string fault = ReadoutFormFault(box, shown); !fault.empty()) {
        return fault;
    }
    if (const Readouts expected = ExpectedReadouts(box); shown != expected) {
        std::ostringstream out;
        out << "the readouts are " << shown << ", the model gives " << expected;
        return out.str();
    }
    return {};
}

class BadInputTest : public ProgramTest {
protected:
    // Runs the program, presses the button with each of the texts that
    // `next` gives until it gives none, and stops at the tenth fault.
    void PressWithEach(const std::function<std::optional<BadInput>()>& next) {
        Script script;
        script.Then([&] {
            bool running = false;
            int faults = 0;
            for (std::size_t i = 0; faults < 10; ++i) {
                const std::optional<BadInput> input = next();
                if (!input) {
                    break;
                }
                if (const std::string fault = PressWith(*input, running); !fault.empty()) {
                    ADD_FAILURE() << "text " << i << ", " << NameOf(input->delivery) << " "
                                  << Quoted(input->text) << ": " << fault;
                    ++faults;
                }
            }
            Main().Press("Escape");
        });
        EXPECT_EQ(RunProgram(script), 0);
    }

    // Texts from a seeded generator: 10,000 for each seed, 250,000 in the
    // long run.
    void PressWithGenerated(std::uint32_t seed) {
        TextGenerator generator(seed);
        int left = NormalOrLong(10'000, 250'000);
        PressWithEach([&]() -> std::optional<BadInput> {
            return left-- > 0 ? std::optional(generator.Next()) : std::nullopt;
        });
    }
};

TEST_F(BadInputTest, HandPickedTextsAndMegabytes) {
    std::size_t i = 0;
    PressWithEach([&]() -> std::optional<BadInput> {
        return i < std::size(kEdgeTexts) ? std::optional(kEdgeTexts[i++]) : std::nullopt;
    });
}

TEST_F(BadInputTest, GeneratedTextsFirstSeed) {
    PressWithGenerated(20261215);
}

TEST_F(BadInputTest, GeneratedTextsSecondSeed) {
    PressWithGenerated(20261216);
}

}  // namespace
