#include "platform/core/program_file.h"

#include <system_error>

namespace platform {

std::filesystem::path ProgramFileFromProc() {
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : file;
}

}  // namespace platform
