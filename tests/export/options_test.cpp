// The command line: GNU-style options, the frames and scale words, and the
// output's format and place; every bad input named in one line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "export/export_options.h"
#include "export/frame_period.h"
#include "export/output_target.h"
#include "model/wave_traces.h"
#include "recorded_frames.h"

namespace {

using tarvelo_export::CommandLine;

CommandLine Parse(std::vector<std::string> words) {
    words.insert(words.begin(), "tarvelo-export");
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    return tarvelo_export::ParseCommandLine(static_cast<int>(words.size()), argv.data());
}

TEST(ExportOptions, GnuSpellingsAndTheirValues) {
    CommandLine line = Parse({"--load", "-75", "--accumulate", "--frames=3-9", "--strips",
                              "--scale", "4", "-o", "out.gif"});
    ASSERT_EQ(line.action, CommandLine::Action::Export) << line.error;
    EXPECT_EQ(line.options.loadText, "-75");
    EXPECT_TRUE(line.options.accumulate);
    EXPECT_EQ(line.options.firstFrame, 3);
    EXPECT_EQ(line.options.lastFrame, 9);
    EXPECT_TRUE(line.options.stripsOnly);
    EXPECT_EQ(line.options.scale, 4);
    EXPECT_EQ(line.options.output, "out.gif");

    line = Parse({"-oout.png", "--load=12.7", "--frames", "40"});
    ASSERT_EQ(line.action, CommandLine::Action::Export) << line.error;
    EXPECT_EQ(line.options.loadText, "12.7");
    EXPECT_EQ(line.options.firstFrame, 1);
    EXPECT_EQ(line.options.lastFrame, 40);
    EXPECT_FALSE(line.options.accumulate);
    EXPECT_EQ(line.options.scale, 1);

    // The default, and "period": one period of the waves.
    for (const auto& words : {std::vector<std::string>{"--load", "", "--output", "a.gif"},
                              {"--load", "", "-o", "a.gif", "--frames", "period"}}) {
        line = Parse(words);
        ASSERT_EQ(line.action, CommandLine::Action::Export) << line.error;
        EXPECT_EQ(line.options.firstFrame, 1);
        EXPECT_EQ(line.options.lastFrame, tarvelo_export::PeriodFrames());
    }
    EXPECT_EQ(Parse({"--help"}).action, CommandLine::Action::Help);
    EXPECT_EQ(Parse({"--load", "1", "--version"}).action, CommandLine::Action::Version);
    EXPECT_EQ(Parse({"--acc", "--load", "1", "-o", "a.gif"}).options.accumulate, true);
}

TEST(ExportOptions, BadInputIsNamed) {
    const struct {
        std::vector<std::string> words;
        const char* message;
    } kCases[] = {
        {{"--load", "1", "-o", "a.gif", "--colour"}, "unknown option '--colour'"},
        {{"--load", "1", "-o", "a.gif", "-x"}, "unknown option '-x'"},
        {{"--load", "1", "-o", "a.gif", "--s"}, "ambiguous option '--s'"},
        {{"--load", "1", "-o", "a.gif", "--scale", "0"},
         "--scale wants a whole number from 1 to 10"},
        {{"--load", "1", "-o", "a.gif", "--scale", "100"}, "--scale wants"},
        {{"--load", "1", "-o", "a.gif", "--scale", "2.5"}, "--scale wants"},
        {{"--load", "1", "-o", "a.gif", "--frames", "5-3"}, "empty range"},
        {{"--load", "1", "-o", "a.gif", "--frames", "0"}, "--frames wants a count"},
        {{"--load", "1", "-o", "a.gif", "--frames", "100000"}, "--frames wants a count"},
        {{"--load", "1", "-o", "a.gif", "--frames", "3-"}, "--frames A-B wants"},
        {{"--load", "1", "-o", "a.gif", "--frames", "-3"}, "--frames A-B wants"},
        {{"--load", "1", "-o", "a.gif", "extra"}, "unexpected argument 'extra'"},
        {{"--load", "1", "-o"}, "option '-o' wants a value"},
        {{"-o", "a.gif", "--load"}, "option '--load' wants a value"},
        {{"-o", "a.gif"}, "no load impedance"},
        {{"--load", "1"}, "no output file"},
        {{"--load", "1", "--strips=yes", "-o", "a.gif"}, "option '--strips' takes no value"},
    };
    for (const auto& c : kCases) {
        const CommandLine line = Parse(c.words);
        EXPECT_EQ(line.action, CommandLine::Action::Error) << c.message;
        EXPECT_NE(line.error.find(c.message), std::string::npos)
            << "'" << line.error << "' does not say '" << c.message << "'";
    }
}

// The waves never come back exactly: over more than one period, no frame's
// picture comes back after a whole number of frames, so a period is the
// closest whole number to 2 pi / 0.34159.
TEST(FramePeriod, IsTheWholeNumberClosestToOnePeriodOfWavesThatNeverRepeatExactly) {
    EXPECT_NEAR(tarvelo_export::WavePeriodInFrames(), 18.394, 0.001);
    EXPECT_EQ(tarvelo_export::PeriodFrames(), 18);
    const std::vector<platform::Surface> frames = RecordedFrames("100", false, true, 1, 40);
    for (std::size_t shift = 1; shift <= 20; ++shift) {
        for (std::size_t i = 0; i + shift < frames.size(); ++i) {
            const platform::Surface& a = frames[i];
            const platform::Surface& b = frames[i + shift];
            ASSERT_FALSE(std::equal(a.Data(), a.Data() + a.Width() * a.Height(), b.Data()))
                << "frame " << i + 1 << " comes back " << shift << " frames later";
        }
    }
}

class OutputTargetTest : public ::testing::Test {
protected:
    OutputTargetTest() {
        dir_ = std::filesystem::temp_directory_path() /
               ("tarvelo-output-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
    }
    ~OutputTargetTest() override { std::filesystem::remove_all(dir_); }

    std::string At(const std::string& name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

TEST_F(OutputTargetTest, TheNameChoosesTheFormat) {
    using tarvelo_export::OutputFormat;
    std::filesystem::create_directory(At("earlier"));
    std::ofstream(At("earlier/frame-00001.png")) << "x";
    const struct {
        std::string name;
        OutputFormat format;
    } kCases[] = {
        {At("a.gif"), OutputFormat::Gif},           {At("a.GIF"), OutputFormat::Gif},
        {At("a.png"), OutputFormat::Png},           {At("new/"), OutputFormat::PngSequence},
        {At("earlier"), OutputFormat::PngSequence},
    };
    for (const auto& c : kCases) {
        const auto target = tarvelo_export::ResolveOutput(c.name);
        ASSERT_TRUE(std::holds_alternative<tarvelo_export::OutputTarget>(target))
            << std::get<std::string>(target);
        EXPECT_EQ(std::get<tarvelo_export::OutputTarget>(target).format, c.format) << c.name;
    }
    EXPECT_EQ(
        std::get<tarvelo_export::OutputTarget>(tarvelo_export::ResolveOutput(At("new/"))).path,
        At("new"));
    EXPECT_TRUE(std::get<tarvelo_export::OutputTarget>(tarvelo_export::ResolveOutput(At("earlier")))
                    .replacesDirectory);
}

TEST_F(OutputTargetTest, NamesThatCannotBeWrittenAreRefused) {
    std::filesystem::create_directory(At("mine"));
    std::ofstream(At("mine/notes.txt")) << "keep";
    std::ofstream(At("file")) << "x";
    const struct {
        std::string name;
        const char* message;
    } kCases[] = {
        {At("a.jpg"), "cannot tell the format"},
        {At("a"), "cannot tell the format"},
        {"", "empty"},
        {At("missing/a.gif"), "does not exist"},
        {At("file/a.gif"), "is not a directory"},
        {At("file/"), "exists and is not a directory"},
        {At("mine"), "other files"},
        {At("."), "a name of its own"},
    };
    for (const auto& c : kCases) {
        const auto target = tarvelo_export::ResolveOutput(c.name);
        ASSERT_TRUE(std::holds_alternative<std::string>(target)) << c.name;
        EXPECT_NE(std::get<std::string>(target).find(c.message), std::string::npos)
            << std::get<std::string>(target);
    }
    EXPECT_TRUE(std::filesystem::exists(At("mine/notes.txt")));
}

}  // namespace
