// A bitmap font in the X server's portable compiled format (PCF), as the
// X.Org font packages install it: the glyphs' metrics, bitmaps and the
// encoding of a Unicode (ISO 10646) font, read whole from the file's bytes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tools {

struct PcfGlyph {
    int leftBearing = 0;   // of the ink, from the origin
    int rightBearing = 0;  // the ink ends before this column
    int width = 0;         // the advance
    int ascent = 0;        // rows of ink above the baseline
    int descent = 0;       // and below it
    // ascent + descent rows from the top, each rightBearing - leftBearing
    // pixels from the left of the ink.
    std::vector<std::vector<bool>> ink;
};

class PcfFont {
public:
    // Throws std::runtime_error for anything that is not a well-formed PCF.
    explicit PcfFont(const std::vector<std::uint8_t>& bytes);

    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }
    // The value of a string property such as FONT or COPYRIGHT; empty if none.
    std::string Property(const std::string& name) const;
    // Null when the font has no glyph for the code point.
    const PcfGlyph* Find(char32_t codePoint) const;

private:
    int ascent_ = 0;
    int descent_ = 0;
    std::map<std::string, std::string> properties_;
    std::vector<PcfGlyph> glyphs_;
    std::map<char32_t, std::size_t> encoding_;
};

}  // namespace tools
