// The version record (resource id 1).
#include "platform/framework/resource_types.h"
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

constinit const platform::VersionRecord kVersionRecord = {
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
