#include "export_options.h"

#include <getopt.h>

#include <charconv>
#include <optional>
#include <string_view>

#include "frame_period.h"

namespace tarvelo_export {
namespace {

enum LongOnly : int {
    kLoad = 256,
    kAccumulate,
    kFrames,
    kStrips,
    kScale,
    kHelp,
    kVersion,
};

constexpr option kOptions[] = {
    {"load", required_argument, nullptr, kLoad},
    {"accumulate", no_argument, nullptr, kAccumulate},
    {"frames", required_argument, nullptr, kFrames},
    {"strips", no_argument, nullptr, kStrips},
    {"scale", required_argument, nullptr, kScale},
    {"output", required_argument, nullptr, 'o'},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

// A whole number written with digits only, within [low, high].
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// "N", "A-B" or "period"; an error message when it is none of them.
std::string ParseFrames(std::string_view text, ExportOptions& options) {
    if (text == "period") {
        options.firstFrame = 1;
        options.lastFrame = PeriodFrames();
        return {};
    }
    const std::string range = "1 to " + std::to_string(kMaxFrame);
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        const std::optional<int> count = WholeNumber(text, 1, kMaxFrame);
        if (!count) {
            return "--frames wants a count of frames from " + range +
                   ", a range A-B or 'period', not '" + std::string(text) + "'";
        }
        options.firstFrame = 1;
        options.lastFrame = *count;
        return {};
    }
    const std::optional<int> first = WholeNumber(text.substr(0, dash), 1, kMaxFrame);
    const std::optional<int> last = WholeNumber(text.substr(dash + 1), 1, kMaxFrame);
    if (!first || !last) {
        return "--frames A-B wants two frame numbers from " + range + ", not '" +
               std::string(text) + "'";
    }
    if (*last < *first) {
        return "--frames " + std::string(text) + " is an empty range: it ends before it begins";
    }
    options.firstFrame = *first;
    options.lastFrame = *last;
    return {};
}

// "--s" could be --strips or --scale.
bool IsAmbiguous(std::string_view word) {
    if (!word.starts_with("--")) {
        return false;
    }
    const std::string_view name = word.substr(2, word.find('=') - 2);
    int matches = 0;
    for (const option& o : kOptions) {
        if (o.name != nullptr && std::string_view(o.name).starts_with(name)) {
            ++matches;
        }
    }
    return matches > 1;
}

CommandLine Error(std::string message) {
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.error = std::move(message);
    return result;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine result;
    ExportOptions& options = result.options;
    options.lastFrame = PeriodFrames();
    bool haveLoad = false;
    bool help = false;
    bool version = false;
    optind = 0;  // a fresh scan, also when called more than once
    opterr = 0;  // the messages are ours
    for (;;) {
        const int c = getopt_long(argc, argv, ":o:", kOptions, nullptr);
        if (c == -1) {
            break;
        }
        // The word just read: the option, or its value.
        const std::string word = optind > 0 && optind <= argc ? argv[optind - 1] : "";
        switch (c) {
            case kLoad:
                options.loadText = optarg;
                haveLoad = true;
                break;
            case kAccumulate:
                options.accumulate = true;
                break;
            case kFrames:
                if (std::string error = ParseFrames(optarg, options); !error.empty()) {
                    return Error(error);
                }
                break;
            case kStrips:
                options.stripsOnly = true;
                break;
            case kScale: {
                const std::optional<int> scale = WholeNumber(optarg, 1, kMaxScale);
                if (!scale) {
                    return Error("--scale wants a whole number from 1 to " +
                                 std::to_string(kMaxScale) + ", not '" + optarg + "'");
                }
                options.scale = *scale;
                break;
            }
            case 'o':
                options.output = optarg;
                break;
            case kHelp:
                help = true;
                break;
            case kVersion:
                version = true;
                break;
            case ':':
                return Error("option '" + word + "' wants a value");
            default:
                if (optopt >= kLoad) {  // a long option that takes no value, given one
                    return Error("option '" + word.substr(0, word.find('=')) + "' takes no value");
                }
                if (optopt != 0) {
                    return Error(std::string("unknown option '-") + static_cast<char>(optopt) +
                                 "'");
                }
                return Error((IsAmbiguous(word) ? "ambiguous option '" : "unknown option '") +
                             word + "'");
        }
    }
    if (help || version) {
        result.action = help ? CommandLine::Action::Help : CommandLine::Action::Version;
        return result;
    }
    if (optind < argc) {
        return Error(std::string("unexpected argument '") + argv[optind] + "'");
    }
    if (!haveLoad) {
        return Error("no load impedance: give one with --load, for example --load 100");
    }
    if (options.output.empty()) {
        return Error("no output file: give one with --output (or -o), for example -o waves.gif");
    }
    result.action = CommandLine::Action::Export;
    return result;
}

}  // namespace tarvelo_export
