// What --help and --version print.
#pragma once

#include <string>

namespace tarvelo_export {

std::string HelpText();
// The size of the pictures of --strips, "W x H" in pixels at scale 1, from
// the program's layout; the manual page says the same.
std::string StripsSizeText();
std::string VersionText();

}  // namespace tarvelo_export
