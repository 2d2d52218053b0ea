#include "window_pictures.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/backend/backend.h"

namespace tarvelo_export {
namespace {

constexpr const char* kWindowExporter = "tarvelo-export-window";

}  // namespace

bool CanDraw(const ExportOptions& options) {
    return options.stripsOnly ||
           platform::TheBackend().Supports().Has(platform::Capability::WindowPictures);
}

std::filesystem::path WindowExporter() {
    const std::filesystem::path program = platform::TheBackend().ProgramFile();
    if (program.empty()) {
        return {};
    }
    const std::filesystem::path directory = program.parent_path();
    for (const std::filesystem::path& file :
         {directory.parent_path() / "libexec" / "tarvelo" / kWindowExporter,
          directory / kWindowExporter}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    return {};
}

std::string HandOver(const std::filesystem::path& exporter, char** argv) {
    const std::string what = "a picture of the whole window needs " + std::string(kWindowExporter);
    if (exporter.empty()) {
        return what + ", which is not installed beside tarvelo-export (--strips needs none)";
    }
    execv(exporter.c_str(), argv);
    return what + ", which could not be started: " + std::strerror(errno);
}

}  // namespace tarvelo_export
