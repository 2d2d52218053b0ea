// What --help and --version print.
#pragma once

#include <string>

namespace tarvelo_export {

std::string HelpText();
std::string VersionText();

}  // namespace tarvelo_export
