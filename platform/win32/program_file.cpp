#include "platform/backend/desktop_services.h"
#include "platform/win32/native_shell.h"

namespace platform {

std::filesystem::path ProgramFile() {
    return std::filesystem::path(win32::ModuleFileName());
}

}  // namespace platform
