// Tarvelo Lab's version record (resource id 1), with the project's version.
#include "platform/framework/resource_types.h"
#include "res/application_version_record.h"
#include "res/lab_resource_data.h"
#include "res/version_numbers.h"

namespace res {
namespace {

constexpr platform::VersionString kStrings[] = {
    {"CompanyName", "The Tarvelo developers"},
    {"FileDescription", "Tarvelo Lab"},
    {"FileVersion", kVersionText},
    {"InternalName", "tarvelo-lab"},
    {"LegalCopyright", "Copyright (C) 2026 The Tarvelo developers"},
    {"OriginalFilename", "tarvelo-lab.exe"},
    {"ProductName", "Tarvelo Lab"},
    {"ProductVersion", kVersionText},
};

}  // namespace

constinit const platform::VersionRecord kLabVersionRecord = ApplicationVersionRecord(kStrings);

}  // namespace res
