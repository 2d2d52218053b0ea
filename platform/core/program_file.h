// The program's own file where the kernel shows it, in /proc: how a backend
// on Linux knows it.
#pragma once

#include <filesystem>

namespace platform {

// Empty where the system has no /proc/self/exe.
std::filesystem::path ProgramFileFromProc();

}  // namespace platform
