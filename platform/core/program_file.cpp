// The program's own file where the kernel shows it in /proc: the Linux
// desktops' backend. A backend folder with a program_file.cpp of its own
// provides it instead (platform/CMakeLists.txt).
#include <system_error>

#include "platform/backend/desktop_services.h"

namespace platform {

std::filesystem::path ProgramFile() {
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : file;
}

}  // namespace platform
