#include "platform/qt/launch_environment.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace platform::qt {
namespace {

// Written only while one thread runs, read afterwards.
std::vector<std::string>& SetByThisProgram() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

bool LaunchEnvironment::SingleThreaded() {
    std::error_code error;
    int threads = 0;
    for (std::filesystem::directory_iterator task("/proc/self/task", error), end;
         !error && task != end; task.increment(error)) {
        ++threads;
    }
    return !error && threads == 1;
}

bool LaunchEnvironment::SetForThisProcess(const char* name, const char* value) {
    if (std::getenv(name) != nullptr || !SingleThreaded() || setenv(name, value, 0) != 0) {
        return false;
    }
    SetByThisProgram().emplace_back(name);
    return true;
}

QProcessEnvironment LaunchEnvironment::ForPrograms() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const std::string& name : SetByThisProgram()) {
        environment.remove(QString::fromStdString(name));
    }
    return environment;
}

}  // namespace platform::qt
