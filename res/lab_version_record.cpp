// Tarvelo Lab's version record (resource id 1), with the project's version.
#include "platform/framework/resource_types.h"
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

constinit const platform::VersionRecord kLabVersionRecord = {
    .fileVersion = {kVersionMajor, kVersionMinor, kVersionPatch, kVersionTweak},
    .productVersion = {kVersionMajor, kVersionMinor, kVersionPatch, kVersionTweak},
    .flagsMask = 0x3F,
    .flags = 0,
    .fileOs = 4,    // 32-bit Windows
    .fileType = 1,  // application
    .fileSubtype = 0,
    .fileDate = 0,
    .stringBlock = "040904b0",  // US English, code page 1200
    .strings = kStrings,
    .translationLanguage = 0x0409,
    .translationCodePage = 1200,
};

}  // namespace res
