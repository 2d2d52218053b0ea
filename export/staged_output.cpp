#include "staged_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "export_error.h"

namespace tarvelo_export {
namespace {

// Where a sequence's staging directory keeps the frames it replaces.
constexpr const char* kPins = ".earlier";

// A hidden name beside the target, for mkstemp and mkdtemp.
std::string Template(const OutputTarget& target, const char* purpose) {
    return target.directory + "/." + target.name + "." + purpose + "-XXXXXX";
}

// Written through to the disk: a file, or a directory's entries. 0, or the
// error.
int Sync(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || fsync(fd) != 0) {
        const int error = errno;
        if (fd >= 0) {
            close(fd);
        }
        return error;
    }
    close(fd);
    return 0;
}

void SyncPath(const std::string& path, const std::string& shownAs) {
    if (const int error = Sync(path); error != 0) {
        throw ExportError("cannot write '" + shownAs + "': " + std::strerror(error));
    }
}

mode_t CurrentUmask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

}  // namespace

StagedOutput::StagedOutput(const OutputTarget& target) : target_(target) {
    std::string name = Template(target, "partial");
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    if (target.format == OutputFormat::PngSequence) {
        if (mkdtemp(buffer.data()) == nullptr) {
            throw ExportError("cannot write in the directory '" + target.directory +
                              "': " + std::strerror(errno));
        }
        staging_ = buffer.data();
        // mkdtemp makes it private; the export gets the usual permissions.
        chmod(staging_.c_str(), 0777 & ~CurrentUmask());
        if (target.replacesDirectory) {
            try {
                earlier_.emplace(target.path, staging_ + "/" + kPins);
            } catch (...) {
                Discard();
                throw;
            }
        }
        return;
    }
    const int fd = mkstemp(buffer.data());
    if (fd < 0) {
        throw ExportError("cannot write in the directory '" + target.directory +
                          "': " + std::strerror(errno));
    }
    staging_ = buffer.data();
    // A file that is replaced keeps its permissions, as when it is
    // overwritten in place; its owner and group too where the user may give
    // them (else they are the user's, as with any new file).
    struct stat old {};
    if (stat(target.path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        fchmod(fd, old.st_mode & 0777);
        if (fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Not the user's to give: the export's own.
        }
    } else {
        fchmod(fd, 0666 & ~CurrentUmask());
    }
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        const int error = errno;
        close(fd);
        Discard();
        throw ExportError("cannot write in the directory '" + target.directory +
                          "': " + std::strerror(error));
    }
}

StagedOutput::~StagedOutput() {
    if (!committed_) {
        Discard();
    }
}

void StagedOutput::Discard() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (staging_.empty()) {
        return;
    }
    std::error_code ignored;
    if (earlier_ && !earlier_->Kept().empty()) {
        // The earlier frames that a failed replacement could not put back
        // stay where its message said, and the staging directory with them.
        for (const auto& entry : std::filesystem::directory_iterator(staging_, ignored)) {
            if (entry.path().filename() != kPins) {
                std::filesystem::remove_all(entry.path(), ignored);
            }
        }
        earlier_->RemovePins();
    } else {
        std::filesystem::remove_all(staging_, ignored);
    }
    staging_.clear();
}

void StagedOutput::Commit() {
    if (file_ != nullptr) {
        const bool flushed = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        if (!flushed || !closed) {
            throw ExportError("cannot write '" + target_.path + "': " + std::strerror(errno));
        }
    }
    if (target_.format == OutputFormat::PngSequence) {
        SyncPath(staging_, target_.path);
    }
    if (earlier_) {
        // Syncs the directory that the new frames went into.
        earlier_->ReplaceWith(staging_);
        std::error_code ignored;
        std::filesystem::remove_all(staging_, ignored);  // the earlier frames, now unlinked
        committed_ = true;
        staging_.clear();
        return;
    }
    if (std::rename(staging_.c_str(), target_.path.c_str()) != 0) {
        throw ExportError("cannot write '" + target_.path + "': " + std::strerror(errno));
    }
    committed_ = true;
    staging_.clear();
    // The new name is on the disk once the directory holding it is.
    if (const int error = Sync(target_.directory); error != 0) {
        throw ExportError("cannot write '" + target_.path + "': " + std::strerror(error) +
                          "; it is in place but may not be on the disk yet");
    }
}

}  // namespace tarvelo_export
