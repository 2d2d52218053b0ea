// The frames of an earlier sequence in a directory that an export replaces.
// Only these files, as they were when the export began, are ever removed:
// whatever else the directory holds, or gets while the export runs, stays,
// and so do the directory itself, its mode and its owner.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tarvelo_export {

class EarlierFrames {
public:
    // Notes the frames that `directory` holds now, each by a hard link in
    // `pins` (a new directory on the same file system, made here), which
    // keeps the file's identity while the export runs. Throws ExportError.
    EarlierFrames(std::string directory, std::string pins);

    // Puts the new frames from `staging` into the directory in place of the
    // noted ones, which go into `pins` first and back when anything fails, as
    // does every new frame. A name that a new frame needs but that holds a
    // file other than a noted one is a failure: nothing is replaced. The
    // caller removes `staging` and `pins` afterwards. Throws ExportError.
    void ReplaceWith(const std::string& staging) const;

private:
    struct Frame {
        std::string name;
        dev_t device;
        ino_t inode;
    };
    std::string directory_;
    std::string pins_;
    std::vector<Frame> frames_;
};

}  // namespace tarvelo_export
