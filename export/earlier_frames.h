// The frames of an earlier sequence in a directory that an export replaces.
// Only these files, as they were when the export began, are ever removed:
// whatever else the directory holds, or gets while the export runs, stays,
// and so do the directory itself, its mode and its owner.
#pragma once

#include <sys/types.h>

#include <functional>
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
    // file other than a noted one is a failure: nothing is replaced. A noted
    // frame that cannot go back (another program's file took its name
    // meanwhile) stays in `pins`, which the message names. The caller
    // removes `staging` and `pins` afterwards, but for what Kept() lists.
    // Throws ExportError.
    void ReplaceWith(const std::string& staging);

    // The noted frames that a failed ReplaceWith could not give back, in
    // `pins`: nothing may remove them.
    const std::vector<std::string>& Kept() const { return kept_; }
    // Removes what `pins` holds but the kept frames.
    void RemovePins() const;

    // Tests set this to act as another program might at that moment: once
    // the noted frames are set aside, before the new ones go in.
    static inline std::function<void()> afterSettingAside;

private:
    struct Frame {
        std::string name;
        dev_t device;
        ino_t inode;
    };
    std::string directory_;
    std::string pins_;
    std::vector<Frame> frames_;
    std::vector<std::string> kept_;
};

}  // namespace tarvelo_export
