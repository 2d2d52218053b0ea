// Each view in fixed states, compared by a hash of its pixels: the same on
// every build (Linux, Windows under Wine, the web under Node), as all the
// drawing is integer arithmetic over doubles computed alike and a font built
// into the program. Where a picture differs it is printed, and written as a
// PNG file to the test's temporary directory.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "lab/views/view_colors.h"
#include "view_canvas.h"
#include "view_scenes.h"

namespace {

const std::map<std::string, std::uint64_t>& ExpectedHashes() {
    static const std::map<std::string, std::uint64_t> kHashes = {
        {"waves_default", 0xad8bbebeb2017644ull},
        {"waves_complex", 0xa176ac152dee2209ull},
        {"waves_short", 0x1b8b928e8ff7b940ull},
        {"waves_matched", 0xd8551118e49e64deull},
        {"waves_open", 0xe78e1ba4b7b04824ull},
        {"smith_default", 0x6c12c84cb4dcd3c9ull},
        {"smith_complex", 0xe3bae5787685df6full},
        {"smith_inductor", 0x603e2e37b8f466e4ull},
        {"smith_matched", 0x3f0350b7a1efe916ull},
        {"phasors_default", 0xe10e98ad210ab37dull},
        {"phasors_half", 0xa9ffa09e5fc7ee11ull},
        {"phasors_short", 0x3e449a9c65ba1fa1ull},
        {"phasors_matched", 0x9be8122bd40d895bull},
        {"line_default", 0x5e148b2db78edbc2ull},
        {"bounce_default", 0x203bafcb0ebb197cull},
        {"probe_default", 0x2d965f3256878f24ull},
        {"line_end", 0xb76952f0d794f4a2ull},
        {"bounce_end", 0xae6914a99fecec3full},
        {"probe_end", 0x80e6a35f23831adfull},
        {"line_pulse_open", 0xee61cc487f98abc2ull},
        {"bounce_pulse_open", 0x7197a6375f58e06aull},
        {"probe_pulse_open", 0x1dec3be0bc7ce253ull},
        {"line_sine_short", 0xf55375bc69bc6ccaull},
        {"bounce_sine_short", 0x41d59ec89802a7adull},
        {"probe_sine_short", 0x648cf8ad7f2d1b7bull},
        {"line_never_settles", 0x83f8b817ce7bee3aull},
        {"bounce_never_settles", 0xabac3289e6f24a52ull},
        {"probe_never_settles", 0xa5a02b8ecbd0348dull},
    };
    return kHashes;
}

const std::map<COLORREF, char> kLegend = {
    {lab::kFaceColor, ' '},      {lab::kPaperColor, '.'},     {lab::kInkColor, '#'},
    {lab::kGridColor, ':'},      {lab::kGridLabelColor, '='}, {lab::kIncidentColor, 'i'},
    {lab::kReflectedColor, 'r'}, {lab::kTotalColor, 't'},     {lab::kEnvelopeColor, 'e'},
    {lab::kCursorColor, 'c'},    {lab::kTimeColor, 'n'},
};

TEST(ReferencePictures, AreTheSameOnEveryBuild) {
    for (const view_tests::ViewScene& scene : view_tests::ReferenceScenes()) {
        SCOPED_TRACE(scene.name);
        view_tests::ViewCanvas canvas(scene.size, RGB(255, 255, 0));
        scene.draw(canvas.Dc());
        const std::uint64_t hash = canvas.Hash();
        const auto expected = ExpectedHashes().find(scene.name);
        const bool bKnown = expected != ExpectedHashes().end();
        if (bKnown && expected->second == hash) {
            continue;
        }
        const std::string path = ::testing::TempDir() + "lab_view_" + scene.name + ".png";
        canvas.WritePng(path);
        char text[32];
        std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(hash));
        ADD_FAILURE() << scene.name << " drawn with hash " << text << " ("
                      << (bKnown ? "differs" : "none expected") << "), written to " << path << ":\n"
                      << canvas.Picture(kLegend);
    }
}

}  // namespace
