#include "platform/backend/backend.h"

#include <system_error>

#include "platform/core/unsupported.h"

namespace platform {

bool Backend::IsInstalledFile(const std::filesystem::path& file) const {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

void Backend::Exiting(int) {}

bool Backend::RenderClient(DialogPeer&, Surface&) {
    ReportUnsupported(Capability::WindowPictures);
    return false;
}

std::optional<std::string> Backend::AddressFragment() const {
    return std::nullopt;
}

bool Backend::SetAddressFragment(std::string_view) {
    ReportUnsupported(Capability::PageAddress);
    return false;
}

}  // namespace platform
