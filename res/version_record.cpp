// The version record (resource id 1).
#include "platform/framework/resource_types.h"
#include "res/application_version_record.h"
#include "res/resource_data.h"
#include "res/version_numbers.h"

namespace res {
namespace {

// Kept exactly as the program has always carried them, including the internal
// name in FileDescription, InternalName, OriginalFilename and ProductName.
constexpr platform::VersionString kStrings[] = {
    {"Comments", ""},
    {"CompanyName", ""},
    {"FileDescription", "skorvane MFC Application"},
    {"FileVersion", kVersionText},
    {"InternalName", "skorvane"},
    {"LegalCopyright", "Copyright (C) 2026 The Tarvelo developers"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "skorvane.EXE"},
    {"PrivateBuild", ""},
    {"ProductName", "skorvane Application"},
    {"ProductVersion", kVersionText},
    {"SpecialBuild", ""},
};

}  // namespace

constinit const platform::VersionRecord kVersionRecord = ApplicationVersionRecord(kStrings);

}  // namespace res
