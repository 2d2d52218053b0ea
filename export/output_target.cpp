#include "output_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tarvelo_export {
namespace {

namespace fs = std::filesystem;

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// An existing directory may be replaced only when it holds nothing but
// frames of an earlier sequence.
bool HoldsOnlyFrames(const std::string& path, std::string& error) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, ec)) {
        if (!entry.is_regular_file(ec) || !IsSequenceFileName(entry.path().filename())) {
            error = "'" + path + "' is a directory with other files in it than frame-NNNNN.png;" +
                    " give a new name or an empty directory";
            return false;
        }
    }
    if (ec) {
        error = "cannot read the directory '" + path + "': " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

std::string SequenceFileName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%05d.png", index);
    return name;
}

bool IsSequenceFileName(const std::string& name) {
    if (name.size() < 15 || !name.starts_with("frame-") || !name.ends_with(".png")) {
        return false;
    }
    const std::string digits = name.substr(6, name.size() - 10);
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::variant<OutputTarget, std::string> ResolveOutput(const std::string& given) {
    if (given.empty()) {
        return std::string("the output name is empty");
    }
    OutputTarget target;
    std::string path = given;
    const bool slash = path.ends_with('/');
    while (path.size() > 1 && path.ends_with('/')) {
        path.pop_back();
    }
    std::string resolved = path;  // the name with a final symbolic link followed
    if (path == "/" || path == "." || path == ".." || path.ends_with("/.") ||
        path.ends_with("/..")) {
        return "cannot write the export as '" + given + "': give it a name of its own";
    }
    struct stat there {};
    bool exists = lstat(path.c_str(), &there) == 0;
    if (exists && S_ISLNK(there.st_mode)) {
        // As cp does: the export goes where the link points, and the link
        // stays. A link to nothing is not followed.
        char* real = realpath(path.c_str(), nullptr);
        if (real == nullptr) {
            return "cannot follow the symbolic link '" + path + "': " + std::strerror(errno);
        }
        resolved = real;
        std::free(real);
        exists = lstat(resolved.c_str(), &there) == 0;
    }
    const bool isDirectory = exists && S_ISDIR(there.st_mode);
    if (slash || isDirectory) {
        if (exists && !isDirectory) {
            return "'" + path + "' exists and is not a directory";
        }
        std::string error;
        if (exists && !HoldsOnlyFrames(resolved, error)) {
            return error;
        }
        target.format = OutputFormat::PngSequence;
        target.replacesDirectory = exists;
    } else if (EndsWithNoCase(path, ".gif")) {
        target.format = OutputFormat::Gif;
    } else if (EndsWithNoCase(path, ".png")) {
        target.format = OutputFormat::Png;
    } else {
        return "cannot tell the format from the name '" + given +
               "': end it in .gif (animation) or .png (last frame), or in / for a directory " +
               "of PNG frames";
    }
    if (exists && target.format != OutputFormat::PngSequence && !S_ISREG(there.st_mode)) {
        return "'" + path + "' exists and is not a file";
    }
    path = resolved;
    const std::size_t cut = path.rfind('/');
    target.directory = cut == std::string::npos ? "." : cut == 0 ? "/" : path.substr(0, cut);
    target.name = cut == std::string::npos ? path : path.substr(cut + 1);
    target.path = path;
    struct stat folder {};
    if (stat(target.directory.c_str(), &folder) != 0) {
        return "the directory '" + target.directory + "' does not exist";
    }
    if (!S_ISDIR(folder.st_mode)) {
        return "'" + target.directory + "' is not a directory";
    }
    // No permission is a question of where to write; a read-only or broken
    // file system shows when writing begins, as an error of its own.
    if (access(target.directory.c_str(), W_OK | X_OK) != 0 && (errno == EACCES || errno == EPERM)) {
        return "cannot write in the directory '" + target.directory + "'";
    }
    return target;
}

}  // namespace tarvelo_export
