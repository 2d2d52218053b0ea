// Where an export goes: a replaced directory keeps what the export did not
// write, a replaced file keeps its mode, and an export that fails or records
// fewer frames than asked leaves the target and its directory as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QtGlobal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "export/earlier_frames.h"
#include "export/export_error.h"
#include "export/exporter.h"
#include "export/fatal_error.h"
#include "export/output_target.h"
#include "export/staged_output.h"
#include "platform/core/fatal_error.h"

namespace {

namespace fs = std::filesystem;
using tarvelo_export::ExportError;
using tarvelo_export::OutputTarget;
using tarvelo_export::StagedOutput;

// A fresh directory for one test, removed afterwards.
class ExportTarget : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "tarvelo-staged-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        root_ = name;
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string Path(const std::string& name) const { return (root_ / name).string(); }

    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::set<std::string> Names(const std::string& directory) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    static OutputTarget Resolve(const std::string& path) {
        auto resolved = tarvelo_export::ResolveOutput(path);
        if (auto* error = std::get_if<std::string>(&resolved)) {
            ADD_FAILURE() << *error;
            return {};
        }
        return std::get<OutputTarget>(resolved);
    }

    fs::path root_;
};

TEST_F(ExportTarget, AReplacedDirectoryKeepsWhatTheExportDidNotWriteAndItsMode) {
    const std::string frames = Path("frames");
    fs::create_directory(frames);
    for (const char* name : {"frame-00001.png", "frame-00002.png", "frame-00003.png"}) {
        Write(frames + "/" + name, "earlier");
    }
    ASSERT_EQ(chmod(frames.c_str(), 0750), 0);
    struct stat before {};
    ASSERT_EQ(stat(frames.c_str(), &before), 0);

    const OutputTarget target = Resolve(frames);
    ASSERT_TRUE(target.replacesDirectory);
    StagedOutput staged(target);
    Write(staged.PathInside("frame-00001.png"), "new");
    Write(staged.PathInside("frame-00002.png"), "new");
    // While the export runs: a note is added, a frame of someone else's
    // arrives, and an earlier frame is replaced by another program.
    Write(frames + "/notes.txt", "mine");
    Write(frames + "/frame-00007.png", "mine");
    fs::remove(frames + "/frame-00003.png");
    Write(frames + "/frame-00003.png", "mine");
    staged.Commit();

    EXPECT_EQ(Names(frames),
              (std::set<std::string>{"frame-00001.png", "frame-00002.png", "frame-00003.png",
                                     "frame-00007.png", "notes.txt"}));
    EXPECT_EQ(Read(frames + "/frame-00001.png"), "new");
    EXPECT_EQ(Read(frames + "/frame-00002.png"), "new");
    EXPECT_EQ(Read(frames + "/frame-00003.png"), "mine");
    EXPECT_EQ(Read(frames + "/frame-00007.png"), "mine");
    EXPECT_EQ(Read(frames + "/notes.txt"), "mine");
    // The same directory, so its mode and owner too.
    struct stat after {};
    ASSERT_EQ(stat(frames.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0750u);
    EXPECT_EQ(Names(root_.string()), std::set<std::string>{"frames"});  // nothing beside
}

TEST_F(ExportTarget, AFrameNameTakenWhileExportingReplacesNothing) {
    const std::string frames = Path("frames");
    fs::create_directory(frames);
    Write(frames + "/frame-00001.png", "earlier");
    {
        StagedOutput staged(Resolve(frames));
        Write(staged.PathInside("frame-00001.png"), "new");
        Write(staged.PathInside("frame-00002.png"), "new");
        Write(frames + "/frame-00002.png", "mine");
        EXPECT_THROW(staged.Commit(), ExportError);
    }
    EXPECT_EQ(Names(frames), (std::set<std::string>{"frame-00001.png", "frame-00002.png"}));
    EXPECT_EQ(Read(frames + "/frame-00001.png"), "earlier");
    EXPECT_EQ(Read(frames + "/frame-00002.png"), "mine");
    EXPECT_EQ(Names(root_.string()), std::set<std::string>{"frames"});
}

// Another program writes a frame under the name of an earlier one while the
// replacement has it set aside: the export fails, and the earlier frame,
// which cannot go back under its name, is kept where the message says.
TEST_F(ExportTarget, AnEarlierFrameThatCannotGoBackIsKept) {
    const std::string frames = Path("frames");
    fs::create_directory(frames);
    Write(frames + "/frame-00001.png", "earlier 1");
    Write(frames + "/frame-00002.png", "earlier 2");
    std::string message;
    {
        StagedOutput staged(Resolve(frames));
        Write(staged.PathInside("frame-00001.png"), "new");
        Write(staged.PathInside("frame-00002.png"), "new");
        tarvelo_export::EarlierFrames::afterSettingAside = [&] {
            Write(frames + "/frame-00001.png", "mine");
        };
        try {
            staged.Commit();
            ADD_FAILURE() << "the replacement went through";
        } catch (const ExportError& error) {
            message = error.what();
        }
        tarvelo_export::EarlierFrames::afterSettingAside = nullptr;
    }
    EXPECT_EQ(Names(frames), (std::set<std::string>{"frame-00001.png", "frame-00002.png"}));
    EXPECT_EQ(Read(frames + "/frame-00001.png"), "mine");
    EXPECT_EQ(Read(frames + "/frame-00002.png"), "earlier 2");

    // The earlier frame 1 is still somewhere, and the message says where;
    // beside the directory stays only the staging directory that holds it.
    std::vector<std::string> holding;
    std::set<std::string> beside;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        if (entry.is_regular_file() && entry.path().parent_path() != fs::path(frames)) {
            beside.insert(entry.path().string());
            if (Read(entry.path().string()) == "earlier 1") {
                holding.push_back(entry.path().string());
            }
        }
    }
    ASSERT_EQ(holding.size(), 1u) << message;
    EXPECT_NE(message.find("is kept as '" + holding[0] + "'"), std::string::npos) << message;
    EXPECT_EQ(message.find("nothing was replaced"), std::string::npos) << message;
    EXPECT_EQ(beside, std::set<std::string>{holding[0]});
    EXPECT_EQ(Names(root_.string()).size(), 2u);
}

TEST_F(ExportTarget, AReplacedFileKeepsItsMode) {
    const std::string path = Path("private.gif");
    Write(path, "earlier");
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    StagedOutput staged(Resolve(path));
    std::fputs("new", staged.File());
    staged.Commit();
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(Read(path), "new");
}

TEST_F(ExportTarget, ASymbolicLinkIsWrittenThroughAndStays) {
    fs::create_directory(Path("real"));
    Write(Path("real/picture.png"), "earlier");
    fs::create_symlink("real/picture.png", Path("link.png"));
    const OutputTarget target = Resolve(Path("link.png"));
    EXPECT_EQ(target.format, tarvelo_export::OutputFormat::Png);
    StagedOutput staged(target);
    std::fputs("new", staged.File());
    staged.Commit();
    EXPECT_TRUE(fs::is_symlink(Path("link.png")));
    EXPECT_EQ(Read(Path("real/picture.png")), "new");
    EXPECT_EQ(Names(Path("real")), std::set<std::string>{"picture.png"});

    fs::create_symlink("missing.gif", Path("dangling.gif"));
    const auto dangling = tarvelo_export::ResolveOutput(Path("dangling.gif"));
    ASSERT_TRUE(std::holds_alternative<std::string>(dangling));
    EXPECT_NE(std::get<std::string>(dangling).find("cannot follow the symbolic link"),
              std::string::npos);
}

// An export that ends without every frame it asked for, or with an error
// thrown by the recording, writes nothing and says so.
TEST_F(ExportTarget, AnIncompleteRecordingWritesNothing) {
    struct Case {
        const char* what;
        tarvelo_export::Recorder record;
        const char* message;
    };
    const Case cases[] = {
        {"no frame at all (the dialog never opened)",
         [](const tarvelo_export::Recording&, const tarvelo_export::FrameHandlers&) {
             return true;
         },
         "showed 0 of the"},
        {"fewer frames than asked",
         [](const tarvelo_export::Recording& recording,
            const tarvelo_export::FrameHandlers& handlers) {
             for (int frame = recording.firstFrame; frame < recording.lastFrame; ++frame) {
                 handlers.onFrame(frame, platform::Surface(4, 3, 0xFFFFFFFFu));
             }
             return true;
         },
         "frames asked for"},
        {"an exception from the session",
         [](const tarvelo_export::Recording&, const tarvelo_export::FrameHandlers& handlers) {
             handlers.onFrame(1, platform::Surface(4, 3, 0xFFFFFFFFu));
             throw std::logic_error("no dialog is open");
             return true;
         },
         "no dialog is open"},
    };
    for (const char* name : {"a.gif", "a.png", "a/"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + ": " + c.what);
            tarvelo_export::ExportOptions options;
            options.loadText = "100";
            options.firstFrame = 1;
            options.lastFrame = 5;
            const OutputTarget target = Resolve(Path(name));
            StagedOutput staged(target);
            ::testing::internal::CaptureStderr();
            const int status = tarvelo_export::RunExport(options, target, staged, c.record);
            const std::string error = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(status, 1);
            EXPECT_NE(error.find(c.message), std::string::npos) << error;
            EXPECT_TRUE(Names(root_.string()).empty());
        }
    }
}

// A fatal error of the framework in the middle of the recording (as Qt's
// abort would end it) exits 1 with the message and leaves nothing behind.
TEST_F(ExportTarget, AFatalErrorOfTheFrameworkExitsAndWritesNothing) {
    for (const char* name : {"a.gif", "a.png", "a/"}) {
        SCOPED_TRACE(name);
        const OutputTarget target = Resolve(Path(name));
        EXPECT_EXIT(
            {
                platform::OnFatalError(tarvelo_export::ExitOnFatalError);
                tarvelo_export::ExportOptions options;
                options.loadText = "100";
                options.firstFrame = 1;
                options.lastFrame = 5;
                StagedOutput staged(target);
                const tarvelo_export::DiscardedOnFatalError discarded(staged);
                tarvelo_export::RunExport(options, target, staged,
                                          [](const tarvelo_export::Recording&,
                                             const tarvelo_export::FrameHandlers& handlers) {
                                              handlers.onFrame(
                                                  1, platform::Surface(4, 3, 0xFFFFFFFFu));
                                              qFatal("the framework gave up");
                                              return true;
                                          });
            },
            ::testing::ExitedWithCode(1), "tarvelo-export: the framework gave up");
        EXPECT_TRUE(Names(root_.string()).empty());
    }
}

}  // namespace
