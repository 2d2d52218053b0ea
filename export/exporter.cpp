#include "exporter.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "export_error.h"
#include "frame_recorder.h"
#include "gif_writer.h"
#include "interruption.h"
#include "png_writer.h"
#include "progress_line.h"

namespace tarvelo_export {
namespace {

void WritePngFile(const std::string& path, const platform::Surface& picture, int scale) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        throw ExportError("cannot write '" + path + "': " + std::strerror(errno));
    }
    try {
        WritePng(file, picture, scale);
    } catch (...) {
        std::fclose(file);
        throw;
    }
    // Synced as a single file is before it is renamed into place.
    const bool synced = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    const int error = errno;
    if (std::fclose(file) != 0 || !synced) {
        throw ExportError("cannot write '" + path + "': " + std::strerror(synced ? errno : error));
    }
}

}  // namespace

int RunExport(const ExportOptions& options, const OutputTarget& target, StagedOutput& staged,
              const Recorder& record) {
    Recording recording;
    recording.loadText = options.loadText;
    recording.accumulate = options.accumulate;
    recording.stripsOnly = options.stripsOnly;
    recording.firstFrame = options.firstFrame;
    recording.lastFrame = options.lastFrame;
    if (target.format == OutputFormat::Png) {
        recording.firstFrame = recording.lastFrame;  // only the last is written
    }

    std::string failure;
    std::optional<GifWriter> gif;
    platform::Surface last;
    int written = 0;
    ProgressLine progress(options.lastFrame);
    FrameHandlers handlers;
    handlers.keepGoing = [&](int frame) {
        progress.Show(frame - 1);
        return failure.empty() && InterruptingSignal() == 0;
    };
    // Failures are kept for the next keepGoing: an exception would have to
    // cross the program's modal loop.
    handlers.onFrame = [&](int, const platform::Surface& picture) {
        try {
            ++written;
            switch (target.format) {
                case OutputFormat::Gif:
                    if (!gif) {
                        gif.emplace(staged.File(), options.scale);
                    }
                    gif->AddFrame(picture, GifWriter::DelayOf(written));
                    break;
                case OutputFormat::Png:
                    last = picture;
                    break;
                case OutputFormat::PngSequence:
                    WritePngFile(staged.PathInside(SequenceFileName(written)), picture,
                                 options.scale);
                    break;
            }
        } catch (const std::exception& error) {
            failure = error.what();
        }
    };
    try {
        record(recording, handlers);
    } catch (const std::exception& error) {
        failure = std::string("the recording failed: ") + error.what();
    }
    const int wanted = recording.lastFrame - recording.firstFrame + 1;
    if (failure.empty() && InterruptingSignal() == 0 && written != wanted) {
        failure = "the program showed " + std::to_string(written) + " of the " +
                  std::to_string(wanted) + " frames asked for; nothing was written";
    }

    try {
        if (failure.empty() && InterruptingSignal() == 0) {
            if (gif) {
                gif->Finish();
            }
            if (target.format == OutputFormat::Png) {
                WritePng(staged.File(), last, options.scale);
            }
            if (InterruptingSignal() == 0) {
                staged.Commit();
                return 0;
            }
        }
    } catch (const ExportError& error) {
        failure = error.what();
    }
    gif.reset();
    staged.Discard();
    if (const int signal = InterruptingSignal(); signal != 0 && failure.empty()) {
        return 128 + signal;
    }
    std::fprintf(stderr, "tarvelo-export: %s\n", failure.c_str());
    return 1;
}

}  // namespace tarvelo_export
