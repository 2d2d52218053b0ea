// An export is written under a temporary name beside its target and renamed
// onto it only when complete, so that the target's name never holds half an
// export: a file for a GIF or a PNG, a directory for a PNG sequence.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "earlier_frames.h"
#include "output_target.h"

namespace tarvelo_export {

class StagedOutput {
public:
    // Makes the temporary file or directory, and notes the frames that a
    // directory to be replaced holds; throws ExportError when it cannot.
    explicit StagedOutput(const OutputTarget& target);
    // Removes the temporary unless it was committed.
    ~StagedOutput();
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    // The open temporary file (GIF and PNG).
    std::FILE* File() const { return file_; }
    // A path inside the temporary directory (sequences).
    std::string PathInside(const std::string& name) const { return staging_ + "/" + name; }

    // Puts the finished export under the target's name, synced to the disk
    // with the directory that holds it; throws ExportError (where only that
    // last sync fails, the export is in place and the message says so). A
    // replaced file keeps its mode; a replaced directory stays, with what the
    // export did not write in it.
    void Commit();
    // Removes everything written, and the staging with it but for earlier
    // frames that a failed replacement could not put back (its message
    // names them).
    void Discard();

private:
    OutputTarget target_;
    std::string staging_;
    std::FILE* file_ = nullptr;
    std::optional<EarlierFrames> earlier_;
    bool committed_ = false;
};

}  // namespace tarvelo_export
