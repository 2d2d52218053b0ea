// The version record both programs carry: the project's version as file and
// product version, an application for 32-bit Windows, its strings in US
// English (code page 1200). Only the strings differ from one program to the
// other.
#pragma once

#include <span>

#include "platform/framework/resource_types.h"
#include "res/version_numbers.h"

namespace res {

constexpr platform::VersionRecord ApplicationVersionRecord(
    std::span<const platform::VersionString> strings) {
    return {
        .fileVersion = {kVersionMajor, kVersionMinor, kVersionPatch, kVersionTweak},
        .productVersion = {kVersionMajor, kVersionMinor, kVersionPatch, kVersionTweak},
        .flagsMask = 0x3F,
        .flags = 0,
        .fileOs = 4,    // 32-bit Windows
        .fileType = 1,  // application
        .fileSubtype = 0,
        .fileDate = 0,
        .stringBlock = "040904b0",  // US English, code page 1200
        .strings = strings,
        .translationLanguage = 0x0409,
        .translationCodePage = 1200,
    };
}

}  // namespace res
