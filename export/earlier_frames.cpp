#include "earlier_frames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "export_error.h"
#include "output_target.h"

namespace tarvelo_export {
namespace {

namespace fs = std::filesystem;

std::string Join(const std::string& directory, const std::string& name) {
    return directory + "/" + name;
}

// A rename that never replaces: false with EEXIST when `to` exists.
bool MoveNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without RENAME_NOREPLACE: a hard link never replaces
    // either.
    if (link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    unlink(from.c_str());
    return true;
}

bool IsFile(const std::string& path, dev_t device, ino_t inode) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && info.st_dev == device && info.st_ino == inode;
}

std::vector<std::string> NamesIn(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename());
    }
    if (ec) {
        throw ExportError("cannot read the directory '" + directory + "': " + ec.message());
    }
    return names;
}

void SyncDirectory(const std::string& directory) {
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || fsync(fd) != 0) {
        const int error = errno;
        if (fd >= 0) {
            close(fd);
        }
        throw ExportError("cannot write '" + directory + "': " + std::strerror(error));
    }
    close(fd);
}

}  // namespace

EarlierFrames::EarlierFrames(std::string directory, std::string pins)
    : directory_(std::move(directory)), pins_(std::move(pins)) {
    if (mkdir(pins_.c_str(), 0700) != 0) {
        throw ExportError("cannot write beside '" + directory_ + "': " + std::strerror(errno));
    }
    for (const std::string& name : NamesIn(directory_)) {
        struct stat info {};
        if (!IsSequenceFileName(name) || lstat(Join(directory_, name).c_str(), &info) != 0 ||
            !S_ISREG(info.st_mode)) {
            continue;
        }
        // While this link lasts, no other file can take the inode's number.
        if (link(Join(directory_, name).c_str(), Join(pins_, name).c_str()) != 0 ||
            lstat(Join(pins_, name).c_str(), &info) != 0) {
            throw ExportError("cannot replace the frames in '" + directory_ +
                              "': " + std::strerror(errno));
        }
        frames_.push_back(Frame{name, info.st_dev, info.st_ino});
    }
}

void EarlierFrames::ReplaceWith(const std::string& staging) {
    std::vector<std::string> setAside;  // noted frames, now in the pins
    std::vector<std::string> putIn;     // new frames, now in the directory
    const auto aside = [this](const std::string& name) { return Join(pins_, name + ".old"); };
    const auto fail = [&](const std::string& why) {
        for (const std::string& name : putIn) {
            MoveNoReplace(Join(directory_, name), Join(staging, name));
        }
        std::string outcome;
        for (const std::string& name : setAside) {
            if (!MoveNoReplace(aside(name), Join(directory_, name))) {
                kept_.push_back(aside(name));
                outcome += "; the earlier '" + name + "' could not be put back and is kept as '" +
                           aside(name) + "'";
            }
        }
        throw ExportError("cannot replace the frames in '" + directory_ + "': " + why +
                          (outcome.empty() ? "; nothing was replaced" : outcome));
    };

    for (const Frame& frame : frames_) {
        const std::string there = Join(directory_, frame.name);
        if (!IsFile(there, frame.device, frame.inode)) {
            continue;  // removed or replaced by someone else meanwhile: theirs
        }
        if (std::rename(there.c_str(), aside(frame.name).c_str()) != 0) {
            if (errno == ENOENT) {
                continue;
            }
            fail(std::strerror(errno));
        }
        setAside.push_back(frame.name);
        if (!IsFile(aside(frame.name), frame.device, frame.inode)) {
            // Replaced between the look and the move: given back.
            fail("'" + there + "' changed while the export ran");
        }
    }
    if (afterSettingAside) {
        afterSettingAside();
    }
    for (const std::string& name : NamesIn(staging)) {
        if (!IsSequenceFileName(name)) {
            continue;
        }
        if (!MoveNoReplace(Join(staging, name), Join(directory_, name))) {
            const int error = errno;
            std::string why = std::strerror(error);
            if (error == EEXIST) {
                why = Join(directory_, name);
                why.insert(0, 1, '\'');
                why += "' appeared while the export ran";
            }
            fail(why);
        }
        putIn.push_back(name);
    }
    try {
        SyncDirectory(directory_);
    } catch (const ExportError& error) {
        fail(error.what());
    }
}

void EarlierFrames::RemovePins() const {
    std::error_code ec;
    for (fs::directory_iterator it(pins_, ec), end; !ec && it != end; it.increment(ec)) {
        if (std::find(kept_.begin(), kept_.end(), it->path().string()) == kept_.end()) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
    if (kept_.empty()) {
        std::error_code ignored;
        fs::remove(pins_, ignored);
    }
}

}  // namespace tarvelo_export
