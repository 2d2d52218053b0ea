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

// A hidden name beside the target, for mkstemp and mkdtemp.
std::string Template(const OutputTarget& target, const char* purpose) {
    return target.directory + "/." + target.name + "." + purpose + "-XXXXXX";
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
        return;
    }
    const int fd = mkstemp(buffer.data());
    if (fd < 0) {
        throw ExportError("cannot write in the directory '" + target.directory +
                          "': " + std::strerror(errno));
    }
    staging_ = buffer.data();
    fchmod(fd, 0666 & ~CurrentUmask());
    file_ = fdopen(fd, "wb");
    if (file_ == nullptr) {
        close(fd);
        Discard();
        throw ExportError("cannot open a file in '" + target.directory + "'");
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
    if (!staging_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(staging_, ignored);
        staging_.clear();
    }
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
    if (target_.replacesDirectory) {
        // rename() puts a directory only over an empty one: the earlier
        // frames go aside first, and come back if the new ones cannot go in.
        std::string aside = Template(target_, "old");
        std::vector<char> buffer(aside.begin(), aside.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) == nullptr ||
            std::rename(target_.path.c_str(), buffer.data()) != 0) {
            const int error = errno;
            rmdir(buffer.data());
            throw ExportError("cannot replace '" + target_.path + "': " + std::strerror(error));
        }
        if (std::rename(staging_.c_str(), target_.path.c_str()) != 0) {
            const int error = errno;
            std::rename(buffer.data(), target_.path.c_str());
            throw ExportError("cannot replace '" + target_.path + "': " + std::strerror(error));
        }
        std::error_code ignored;
        std::filesystem::remove_all(buffer.data(), ignored);
    } else if (std::rename(staging_.c_str(), target_.path.c_str()) != 0) {
        throw ExportError("cannot write '" + target_.path + "': " + std::strerror(errno));
    }
    committed_ = true;
    staging_.clear();
}

}  // namespace tarvelo_export
