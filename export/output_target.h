// Where an export goes and in which format, from the name the user gave:
// NAME.gif, NAME.png, or a directory (a name ending in '/', or an existing
// directory) for a PNG sequence. The name is used as given and reaches only
// file system calls; when it is a symbolic link, the export goes to what the
// link points to (a file replaced, a directory written into) and the link
// stays, as with cp.
#pragma once

#include <string>
#include <variant>

namespace tarvelo_export {

enum class OutputFormat { Gif, Png, PngSequence };

struct OutputTarget {
    std::string path;       // the name to write, trailing '/' removed, a link followed
    std::string directory;  // the directory that holds it
    std::string name;       // its last component
    OutputFormat format = OutputFormat::Gif;
    bool replacesDirectory = false;  // an earlier sequence stands there
};

// The target, or a message saying why nothing can be written there. Writes
// nothing.
std::variant<OutputTarget, std::string> ResolveOutput(const std::string& path);

// "frame-00001.png" for frame 1 of a sequence.
std::string SequenceFileName(int index);

// Whether a directory's entry is a frame of a sequence: frame-NNNNN.png.
bool IsSequenceFileName(const std::string& name);

}  // namespace tarvelo_export
