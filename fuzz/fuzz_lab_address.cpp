// Tarvelo Lab's outside setups, as arbitrary bytes: the page address
// fragment, and the same bytes cut at NULs as command-line words. Whatever
// comes in, the setup is in range, the message or error is a short printable
// line, and the fragment written for the setup reads back as it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_checks.h"
#include "lab/physics/address_fragment.h"
#include "lab/physics/lab_command_line.h"
#include "lab_checks.h"

namespace {

using fuzz::Require;

void CheckSetup(const lab::LabSetup& setup) {
    fuzz::CheckStandingWaves(setup.standingWaves, 123);
    fuzz::CheckPulses(setup.pulses, 7, 61);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const lab::FragmentReading reading = lab::ReadAddressFragment(text);
    fuzz::RequireShortPlainText(reading.sMessage, 1000, "the page's message line");
    CheckSetup(reading.setup);
    const std::string fragment = lab::AddressFragmentOf(reading.setup);
    const lab::FragmentReading again = lab::ReadAddressFragment(fragment);
    Require(again.sMessage.empty() && again.setup == reading.setup,
            "the written fragment reads back", fragment);

    std::vector<std::string_view> words;
    std::size_t nStart = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || text[i] == '\0') {
            words.push_back(text.substr(nStart, i - nStart));
            nStart = i + 1;
        }
    }
    const lab::LabCommandLine line = lab::ReadLabCommandLine(words);
    Require((line.action == lab::LabCommandLine::Action::Error) != line.sError.empty(),
            "an error says what");
    fuzz::RequireShortPlainText(line.sError, 300, "the command line's error");
    if (line.action == lab::LabCommandLine::Action::Run) {
        CheckSetup(line.setup);
        const lab::LabSetup back =
            lab::ReadAddressFragment(lab::AddressFragmentOf(line.setup)).setup;
        Require(back.lesson == line.setup.lesson, "the lesson carries to the page");
        Require(line.setup.lesson == lab::Lesson::Pulses
                    ? back.pulses == line.setup.pulses
                    : back.standingWaves == line.setup.standingWaves,
                "the command line's setup carries to the page");
    }
    return 0;
}
