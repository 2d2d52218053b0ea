// The command line of tarvelo-export, in GNU style:
//
//   tarvelo-export --load TEXT [--accumulate] [--frames N | A-B | period]
//                  [--strips] [--scale K] --output FILE
//
// Parsing looks at the words alone; whether the output can go where it is
// asked to is for output_target.h.
#pragma once

#include <string>

namespace tarvelo_export {

// Frames are counted from the first tick after Start: frame 1 is what the
// window shows after the first tick.
inline constexpr int kMaxFrame = 99999;
// 10 makes the whole client area 4910 x 4750 pixels and the strips 4020 x
// 3520: beyond a 4K projector.
inline constexpr int kMaxScale = 10;

struct ExportOptions {
    std::string loadText;  // as the user typed it (UTF-8), given to the box as is
    bool accumulate = false;
    int firstFrame = 1;
    int lastFrame = 1;
    bool stripsOnly = false;
    int scale = 1;
    std::string output;
};

struct CommandLine {
    enum class Action { Export, Help, Version, Error };
    Action action = Action::Error;
    ExportOptions options;
    std::string error;  // for Action::Error: what is wrong, in one line
};

CommandLine ParseCommandLine(int argc, char** argv);

}  // namespace tarvelo_export
