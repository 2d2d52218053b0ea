// check_strips: reads a screenshot (binary PPM) of the running program and
// checks that its three strips show exactly one frame of the waves.
//
//   check_strips --origin <screen.ppm>
//       prints the screen position "x y" of the main dialog's client origin,
//       found from the strips; fails while they are not on screen.
//   check_strips [--frames <first>-<last>] <screen.ppm> <load impedance>
//       finds the frame n whose picture the strips show for that load
//       impedance and checks every pixel of the strips against it: white
//       interiors, black borders and axes, then frame n drawn over them.
//       n must lie from <first> to <last> (1-20002 unless given): where the
//       caller knows how many ticks can have passed, a counter that skips or
//       runs ahead shows a frame outside the range and fails.
//   check_strips --same <screen.ppm> <picture.ppm>
//       compares a picture of the whole client area (491 x 475) or of the
//       strips alone (402 x 352) with the screen, pixel for pixel, at the
//       place the strips show the client area to be.
//   check_strips --find <screen.ppm> <picture.ppm>
//       prints the screen position "x y" of the picture's top-left corner
//       where the screen shows the picture exactly, and fails unless it shows
//       it exactly once (a picture of the program's own, such as the About
//       box's notice).
//
// --scale N before the mode reads a screenshot of the program at N times its
// size (a high-density screen): each client pixel must then be a square of
// N x N screen pixels of one colour, and a square of several colours (a
// blurred or shifted edge) matches nothing. Origins are screen pixels.
//
// Only the line model and the tests' expected pictures are linked: the
// picture is built from ComputeTraceRows, independently of the program's
// drawing code.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/line_parameters.h"
#include "model/wave_traces.h"
#include "support/expected_picture.h"

namespace {

// Every frame the counter can show: it wraps from above 20001 to 1.
constexpr int kFirstFrame = 1;
constexpr int kLastFrame = 20002;

struct FrameRange {
    int first = kFirstFrame, last = kLastFrame;
    bool Holds(int n) const { return n >= first && n <= last; }
};

[[noreturn]] void Fail(const std::string& message);

// "<first>-<last>", whole numbers with first <= last, within the counter's frames.
FrameRange ParseFrameRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    auto number = [&](std::string_view digits) {
        if (digits.empty() || digits.size() > 5 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos) {
            Fail("the frames must be given as <first>-<last>, e.g. 2-14");
        }
        return std::stoi(std::string(digits));
    };
    if (dash == std::string_view::npos) {
        number("");
    }
    const FrameRange range{number(text.substr(0, dash)), number(text.substr(dash + 1))};
    if (range.first < kFirstFrame || range.last > kLastFrame || range.first > range.last) {
        Fail("the frames must lie within " + std::to_string(kFirstFrame) + "-" +
             std::to_string(kLastFrame) + ", the first no later than the last");
    }
    return range;
}

struct Rgb {
    std::uint8_t r, g, b;
    // A square of screen pixels of more than one colour, at a scale above 1.
    bool mixed = false;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

Rgb FromColorref(std::uint32_t c) {
    return {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
            static_cast<std::uint8_t>(c >> 16)};
}

// The strips in client pixels, right and bottom exclusive.
using Box = ExpectedPicture::Box;
constexpr auto& kStrips = ExpectedPicture::kStrips;
constexpr Box kArea = ExpectedPicture::kStripsBox;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "check_strips: %s\n", message.c_str());
    std::exit(1);
}

// Binary PPM (P6) with a maximum value of 255, as ImageMagick writes it.
Image ReadPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(std::string("cannot read ") + path);
    }
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    auto token = [&]() {
        for (;;) {
            while (at < data.size() && std::isspace(static_cast<unsigned char>(data[at]))) {
                ++at;
            }
            if (at < data.size() && data[at] == '#') {
                while (at < data.size() && data[at] != '\n') {
                    ++at;
                }
                continue;
            }
            break;
        }
        const std::size_t start = at;
        while (at < data.size() && !std::isspace(static_cast<unsigned char>(data[at]))) {
            ++at;
        }
        return data.substr(start, at - start);
    };
    auto number = [&]() {
        const std::string t = token();
        if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 6) {
            Fail(std::string(path) + " is not a binary PPM");
        }
        return std::stoi(t);
    };
    if (token() != "P6") {
        Fail(std::string(path) + " is not a binary PPM (P6)");
    }
    Image image;
    image.width = number();
    image.height = number();
    if (number() != 255) {
        Fail(std::string(path) + ": only 8-bit PPM is read");
    }
    ++at;  // the single white space after the header
    const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
    if (data.size() < at + 3 * count) {
        Fail(std::string(path) + " is truncated");
    }
    image.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i, at += 3) {
        image.pixels[i] = {static_cast<std::uint8_t>(data[at]),
                           static_cast<std::uint8_t>(data[at + 1]),
                           static_cast<std::uint8_t>(data[at + 2])};
    }
    return image;
}

// The screenshot as client pixels: the square of scale x scale screen pixels
// whose top-left corner lies at (phaseX, phaseY) + scale * (x, y) becomes
// pixel (x, y), marked mixed unless all of its pixels have one colour.
Image Unscale(const Image& screen, int scale, int phaseX, int phaseY) {
    Image image;
    image.width = (screen.width - phaseX) / scale;
    image.height = (screen.height - phaseY) / scale;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int left = phaseX + x * scale, top = phaseY + y * scale;
            Rgb square = screen.At(left, top);
            for (int dy = 0; dy < scale && !square.mixed; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    if (screen.At(left + dx, top + dy) != square) {
                        square.mixed = true;
                        break;
                    }
                }
            }
            image.pixels[static_cast<std::size_t>(y) * image.width + x] = square;
        }
    }
    return image;
}

struct Origin {
    int x, y;
};

// Black borders all round and white interior corners (no trace reaches them
// for |Gamma| <= 1) in all three strips: the black desktop cannot pass for it.
bool StripsAt(const Image& image, Origin o) {
    auto is = [&](int x, int y, Rgb c) { return image.At(o.x + x, o.y + y) == c; };
    for (const Box& s : kStrips) {
        const int right = s.right - 1, bottom = s.bottom - 1;  // the border's
        if (!is(s.left + 1, s.top + 1, kWhite) || !is(right - 1, s.top + 1, kWhite) ||
            !is(s.left + 1, bottom - 1, kWhite) || !is(right - 1, bottom - 1, kWhite)) {
            return false;
        }
        for (int x = s.left; x <= right; ++x) {
            if (!is(x, s.top, kBlack) || !is(x, bottom, kBlack)) {
                return false;
            }
        }
        for (int y = s.top; y <= bottom; ++y) {
            if (!is(s.left, y, kBlack) || !is(right, y, kBlack)) {
                return false;
            }
        }
    }
    return true;
}

// The client origin in screen pixels, if the strips are on screen exactly once.
std::optional<Origin> FindOrigin(const Image& image) {
    std::vector<Origin> found;
    for (int oy = -kArea.top; oy + kArea.bottom <= image.height; ++oy) {
        for (int ox = -kArea.left; ox + kArea.right <= image.width; ++ox) {
            if (image.At(ox + kArea.left, oy + kArea.top) == kBlack &&
                image.At(ox + kArea.left + 1, oy + kArea.top + 1) == kWhite &&
                StripsAt(image, {ox, oy})) {
                found.push_back({ox, oy});
            }
        }
    }
    if (found.size() != 1) {
        return std::nullopt;
    }
    return found.front();
}

// A screenshot read as client pixels, with the strips found in it.
struct Located {
    Image image;    // client pixels
    Origin origin;  // the client origin in image
    Origin screen;  // the same in screen pixels
};

// Finds something in a screenshot of the program at the given scale, with
// `find` on the screenshot read as client pixels: at exactly one place, over
// every way the squares can line up with the screen.
using Finder = std::function<std::optional<Origin>(const Image&)>;
std::optional<Located> Locate(Image screen, int scale, const Finder& find) {
    if (scale == 1) {
        const std::optional<Origin> origin = find(screen);
        if (!origin) {
            return std::nullopt;
        }
        return Located{std::move(screen), *origin, *origin};
    }
    std::optional<Located> located;
    for (int phaseY = 0; phaseY < scale; ++phaseY) {
        for (int phaseX = 0; phaseX < scale; ++phaseX) {
            Image image = Unscale(screen, scale, phaseX, phaseY);
            const std::optional<Origin> origin = find(image);
            if (!origin) {
                continue;
            }
            if (located) {
                return std::nullopt;
            }
            located = Located{std::move(image),
                              *origin,
                              {phaseX + scale * origin->x, phaseY + scale * origin->y}};
        }
    }
    return located;
}

// Where the image shows the picture, if it shows it exactly once.
std::optional<Origin> FindPicture(const Image& image, const Image& picture) {
    std::vector<Origin> found;
    for (int y = 0; y + picture.height <= image.height; ++y) {
        for (int x = 0; x + picture.width <= image.width; ++x) {
            bool same = true;
            for (int py = 0; py < picture.height && same; ++py) {
                for (int px = 0; px < picture.width && same; ++px) {
                    same = image.At(x + px, y + py) == picture.At(px, py);
                }
            }
            if (same) {
                found.push_back({x, y});
            }
        }
    }
    if (found.size() != 1) {
        return std::nullopt;
    }
    return found.front();
}

struct Difference {
    int x, y;  // client pixels
    Rgb expected, actual;
};

// Frame n drawn over fresh strips, against the pixels of the three strips;
// the dialog's background between them is never compared.
std::vector<Difference> Compare(const Image& image, Origin o, int nFrame, double dGamma) {
    const ExpectedPicture expected = ExpectedPicture::Frame(nFrame, dGamma);
    std::vector<Difference> differences;
    for (int y = kArea.top; y < kArea.bottom; ++y) {
        for (int x = kArea.left; x < kArea.right; ++x) {
            if (!ExpectedPicture::InStrips(x, y)) {
                continue;
            }
            const Rgb want = FromColorref(expected.At(x, y));
            const Rgb got = image.At(o.x + x, o.y + y);
            if (want != got) {
                differences.push_back({x, y, want, got});
            }
        }
    }
    return differences;
}

// How many columns show the frame's total pixel, which is drawn last in its
// column and so is never covered: a cheap filter, and a closeness measure.
// With `all`, it stops at the first column that does not.
int TotalHits(const Image& image, Origin o, int nFrame, double dGamma, bool all = false) {
    const Rgb blue = FromColorref(TOTAL_COLOR);
    int hits = 0;
    for (int x = FIRST_TRACE_COLUMN; x <= LAST_TRACE_COLUMN; ++x) {
        const int y = ComputeTraceRows(nFrame, dGamma, x).nTotal;
        if (kStrips[2].Contains(x, y) && image.At(o.x + x, o.y + y) == blue) {
            ++hits;
        } else if (all) {
            break;
        }
    }
    return hits;
}

std::string Describe(Rgb c) {
    if (c.mixed) {
        return "a square of several colours";
    }
    // Appending, not "(" + ...: GCC 12 gives a false -Wrestrict at -O3 for that.
    std::string text = "(";
    text.append(std::to_string(c.r)).append(",").append(std::to_string(c.g));
    text.append(",").append(std::to_string(c.b)).append(")");
    return text;
}

int CheckFrame(const Located& located, int nLoadImpedance, FrameRange range) {
    const Image& image = located.image;
    const Origin o = located.origin;
    const double dGamma = ComputeLineParameters(nLoadImpedance).dGamma;
    std::printf("client origin at screen (%d, %d); ZL = %d, Gamma = %.17g\n", located.screen.x,
                located.screen.y, nLoadImpedance, dGamma);

    std::vector<int> matches;
    for (int n = kFirstFrame; n <= kLastFrame; ++n) {
        if (TotalHits(image, o, n, dGamma, true) == TRACE_COLUMN_COUNT &&
            Compare(image, o, n, dGamma).empty()) {
            matches.push_back(n);
        }
    }

    if (matches.empty()) {
        int closest = kFirstFrame;
        int closestHits = -1;
        for (int n = kFirstFrame; n <= kLastFrame; ++n) {
            const int hits = TotalHits(image, o, n, dGamma);
            if (hits > closestHits) {
                closest = n;
                closestHits = hits;
            }
        }
        const std::vector<Difference> differences = Compare(image, o, closest, dGamma);
        std::fprintf(stderr,
                     "check_strips: the strips show no frame exactly; the closest is frame %d, "
                     "%zu pixel(s) differ:\n",
                     closest, differences.size());
        for (std::size_t i = 0; i < differences.size() && i < 10; ++i) {
            const Difference& d = differences[i];
            std::fprintf(stderr, "  client (%d, %d): expected %s, found %s\n", d.x, d.y,
                         Describe(d.expected).c_str(), Describe(d.actual).c_str());
        }
        return 1;
    }
    // Frames 607 apart differ in phase by 1.5e-5 rad, so a picture often
    // recurs: any match in the range is as good as another.
    std::vector<int> allowed, others;
    for (int n : matches) {
        (range.Holds(n) ? allowed : others).push_back(n);
    }
    auto list = [](const std::vector<int>& frames, std::size_t from) {
        std::string text;
        for (std::size_t i = from; i < frames.size() && i < from + 4; ++i) {
            text.append(" ").append(std::to_string(frames[i]));
        }
        return frames.size() > from + 4 ? text + " ..." : text;
    };
    if (allowed.empty()) {
        std::fprintf(stderr,
                     "check_strips: the strips show frame(s)%s exactly, but only frames %d to %d "
                     "can be on screen\n",
                     list(others, 0).c_str(), range.first, range.last);
        return 1;
    }
    std::printf("the strips show frame %d exactly", allowed.front());
    std::vector<int> rest(allowed.begin() + 1, allowed.end());
    rest.insert(rest.end(), others.begin(), others.end());
    if (!rest.empty()) {
        std::printf(" (the same picture as frame(s)%s)", list(rest, 0).c_str());
    }
    std::printf("\n");
    return 0;
}

int CheckSame(const Located& located, const Image& picture) {
    const Image& screen = located.image;
    Origin at = located.origin;
    if (picture.width == kArea.Width() && picture.height == kArea.Height()) {
        at = {at.x + kArea.left, at.y + kArea.top};
    } else if (picture.width != ExpectedPicture::kWidth ||
               picture.height != ExpectedPicture::kHeight) {
        Fail("the picture is neither the client area nor the strips");
    }
    if (at.x < 0 || at.y < 0 || at.x + picture.width > screen.width ||
        at.y + picture.height > screen.height) {
        Fail("the window is not wholly on the screen");
    }
    int differences = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb want = picture.At(x, y);
            const Rgb got = screen.At(at.x + x, at.y + y);
            if (want != got && ++differences <= 10) {
                std::fprintf(stderr, "  (%d, %d): picture %s, screen %s\n", x, y,
                             Describe(want).c_str(), Describe(got).c_str());
            }
        }
    }
    if (differences != 0) {
        std::fprintf(stderr, "check_strips: %d of %d pixels differ\n", differences,
                     picture.width * picture.height);
        return 1;
    }
    std::printf("the screen shows the picture exactly (%d x %d pixels)\n", picture.width,
                picture.height);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    int scale = 1;
    std::optional<FrameRange> frames;
    while (args.size() >= 2 && (args[0] == "--scale" || args[0] == "--frames")) {
        if (args[0] == "--scale") {
            if (args[1].size() != 1 || args[1][0] < '1' || args[1][0] > '9') {
                Fail("the scale must be a whole number from 1 to 9");
            }
            scale = args[1][0] - '0';
        } else {
            frames = ParseFrameRange(args[1]);
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    const std::string_view mode = args.empty() ? "" : args[0];
    if (frames && (args.size() != 2 || mode.starts_with("--"))) {
        Fail("--frames goes with the frame check alone");
    }
    // The screenshot read as client pixels; fails unless the strips are in it.
    auto located = [&](std::string_view path) {
        std::optional<Located> result = Locate(ReadPpm(std::string(path)), scale, FindOrigin);
        if (!result) {
            Fail("the three strips are not on screen exactly once");
        }
        return std::move(*result);
    };
    if (args.size() == 2 && mode == "--origin") {
        const std::optional<Located> found =
            Locate(ReadPpm(std::string(args[1])), scale, FindOrigin);
        if (!found) {
            return 1;
        }
        std::printf("%d %d\n", found->screen.x, found->screen.y);
        return 0;
    }
    if (args.size() == 3 && mode == "--find") {
        const Image picture = ReadPpm(std::string(args[2]));
        const std::optional<Located> found =
            Locate(ReadPpm(std::string(args[1])), scale,
                   [&](const Image& image) { return FindPicture(image, picture); });
        if (!found) {
            return 1;
        }
        std::printf("%d %d\n", found->screen.x, found->screen.y);
        return 0;
    }
    if (args.size() == 3 && mode == "--same") {
        return CheckSame(located(args[1]), ReadPpm(std::string(args[2])));
    }
    if (args.size() == 2 && !mode.starts_with("--")) {
        const std::string_view text = args[1];
        if (text.empty() || text.find_first_not_of("-0123456789") != std::string_view::npos) {
            Fail("the load impedance must be a whole number");
        }
        return CheckFrame(located(args[0]), ParseLoadImpedance(text),
                          frames.value_or(FrameRange{}));
    }
    std::fprintf(stderr,
                 "usage: check_strips [--scale N] --origin <screen.ppm>\n"
                 "       check_strips [--scale N] [--frames <first>-<last>] <screen.ppm> "
                 "<load impedance>\n"
                 "       check_strips [--scale N] --same <screen.ppm> <picture.ppm>\n"
                 "       check_strips [--scale N] --find <screen.ppm> <picture.ppm>\n");
    return 2;
}
