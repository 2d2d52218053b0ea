// A picture of the whole window with its controls needs a backend that draws
// them (Capability::WindowPictures). tarvelo-export runs on the headless
// backend, which draws none, so that the strips need no window system at
// all; an export of the whole window is handed, command line and all, to
// tarvelo-export-window, the same exporter on a backend that draws it,
// installed beside this one.
#pragma once

#include <filesystem>
#include <string>

#include "export_options.h"

namespace tarvelo_export {

// Whether the backend this exporter runs on draws what `options` ask for.
bool CanDraw(const ExportOptions& options);

// Where the exporter that can lies, found from this program's own file as the
// help is: <prefix>/libexec/tarvelo/ for <prefix>/bin/, or beside it in a
// build tree. Empty when neither holds it.
std::filesystem::path WindowExporter();

// Runs `exporter` with this command line in this process's place; returns
// only when it could not, with what went wrong.
std::string HandOver(const std::filesystem::path& exporter, char** argv);

}  // namespace tarvelo_export
