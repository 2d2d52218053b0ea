// font_to_table <font.pcf.gz> <overrides.txt> <out.cpp> <first-last>...
//     Writes the glyphs of the code points in the given ranges (hexadecimal,
//     e.g. 20-7e) as the table of platform/core/bitmap_font_data.h: one cell of the
//     font's advance by its ascent plus descent for each glyph, its ink placed
//     by the glyph's bearings. Code points the font lacks are left out. Every
//     glyph must fit the cell and the cell must be at most 8 pixels wide.
//     The overrides file holds cells drawn in place of the font's: a line
//     "U+XXXX", then one line a row of the cell, '#' for ink and '.' for none;
//     lines starting with '#' before a "U+" line are comments.
// font_to_table --show <font.pcf.gz> <code point>...
//     Prints those glyphs' cells as pictures, '#' for ink, one row a line.
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "pcf_font.h"

namespace {

// The file's bytes, decompressed when it is gzip'd as the font packages
// install it.
std::vector<std::uint8_t> ReadFont(const char* path) {
    gzFile file = gzopen(path, "rb");
    if (file == nullptr) {
        throw std::runtime_error(std::string("cannot open ") + path);
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[65536];
    int n = 0;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    const bool failed = n < 0;
    gzclose(file);
    if (failed) {
        throw std::runtime_error(std::string("cannot read ") + path);
    }
    return bytes;
}

char32_t ParseCodePoint(const std::string& text) {
    std::size_t end = 0;
    const unsigned long v = std::stoul(text, &end, 16);
    if (end != text.size() || v > 0x10FFFF) {
        throw std::runtime_error("bad code point '" + text + "'");
    }
    return static_cast<char32_t>(v);
}

struct Cell {
    int width;
    int height;
    int ascent;
};

// The glyph's rows in the cell, the left column in the highest of 8 bits.
std::vector<std::uint8_t> CellRows(const tools::PcfGlyph& g, const Cell& cell, char32_t c) {
    if (g.width != cell.width || g.leftBearing < 0 || g.rightBearing > cell.width ||
        g.ascent > cell.ascent || g.descent > cell.height - cell.ascent) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
        throw std::runtime_error(std::string(name) + " does not fit the font's cell");
    }
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(cell.height), 0);
    for (int y = 0; y < g.ascent + g.descent; ++y) {
        for (int x = 0; x < g.rightBearing - g.leftBearing; ++x) {
            if (g.ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
                rows[static_cast<std::size_t>(cell.ascent - g.ascent + y)] |=
                    static_cast<std::uint8_t>(0x80 >> (g.leftBearing + x));
            }
        }
    }
    return rows;
}

Cell CellOf(const tools::PcfFont& font) {
    const tools::PcfGlyph* space = font.Find(U' ');
    if (space == nullptr || space->width <= 0 || space->width > 8) {
        throw std::runtime_error("the font's cell is not 1 to 8 pixels wide");
    }
    return Cell{space->width, font.Ascent() + font.Descent(), font.Ascent()};
}

// The cells drawn in place of the font's own, each checked to be one cell.
std::map<char32_t, std::vector<std::uint8_t>> ReadOverrides(const char* path, const Cell& cell) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error(std::string("cannot open ") + path);
    }
    std::map<char32_t, std::vector<std::uint8_t>> cells;
    std::vector<std::uint8_t>* current = nullptr;
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("U+", 0) == 0) {
            current = &cells[ParseCodePoint(line.substr(2))];
            continue;
        }
        if (current == nullptr) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            throw std::runtime_error("a row before the first U+ line in " + std::string(path));
        }
        if (line.size() != static_cast<std::size_t>(cell.width) ||
            line.find_first_not_of(".#") != std::string::npos ||
            current->size() == static_cast<std::size_t>(cell.height)) {
            throw std::runtime_error("a row that does not fit the cell in " + std::string(path) +
                                     ": '" + line + "'");
        }
        std::uint8_t row = 0;
        for (int x = 0; x < cell.width; ++x) {
            if (line[static_cast<std::size_t>(x)] == '#') {
                row |= static_cast<std::uint8_t>(0x80 >> x);
            }
        }
        current->push_back(row);
    }
    for (const auto& [c, rows] : cells) {
        if (rows.size() != static_cast<std::size_t>(cell.height)) {
            throw std::runtime_error("a cell of the wrong height in " + std::string(path));
        }
    }
    return cells;
}

int Show(const char* path, int count, char** codePoints) {
    const tools::PcfFont font(ReadFont(path));
    const Cell cell = CellOf(font);
    for (int i = 0; i < count; ++i) {
        const char32_t c = ParseCodePoint(codePoints[i]);
        const tools::PcfGlyph* g = font.Find(c);
        std::printf("U+%04X%s\n", static_cast<unsigned>(c), g == nullptr ? " (none)" : "");
        if (g == nullptr) {
            continue;
        }
        for (std::uint8_t row : CellRows(*g, cell, c)) {
            for (int x = 0; x < cell.width; ++x) {
                std::putchar((row & (0x80 >> x)) != 0 ? '#' : '.');
            }
            std::putchar('\n');
        }
    }
    return 0;
}

int Convert(const char* path, const char* overridesPath, const char* out, int count,
            char** ranges) {
    const tools::PcfFont font(ReadFont(path));
    const Cell cell = CellOf(font);
    std::map<char32_t, std::vector<std::uint8_t>> overrides = ReadOverrides(overridesPath, cell);
    struct Run {
        char32_t first;
        unsigned count;
        unsigned glyph;
    };
    std::vector<Run> runs;
    std::string rows;
    unsigned glyphs = 0;
    long previousLast = -1;
    for (int i = 0; i < count; ++i) {
        const std::string range = ranges[i];
        const std::size_t dash = range.find('-');
        const char32_t first = ParseCodePoint(range.substr(0, dash));
        const char32_t last =
            dash == std::string::npos ? first : ParseCodePoint(range.substr(dash + 1));
        if (last < first || static_cast<long>(first) <= previousLast) {
            throw std::runtime_error("ranges must ascend: " + range);
        }
        previousLast = static_cast<long>(last);
        for (char32_t c = first; c <= last; ++c) {
            const tools::PcfGlyph* g = font.Find(c);
            const auto drawn = overrides.find(c);
            if (g == nullptr && drawn == overrides.end()) {
                continue;
            }
            if (runs.empty() || runs.back().first + runs.back().count != c) {
                runs.push_back(Run{c, 0, glyphs});
            }
            ++runs.back().count;
            ++glyphs;
            char line[160];
            std::snprintf(line, sizeof line, "    /* U+%04X */", static_cast<unsigned>(c));
            rows += line;
            const std::vector<std::uint8_t> cellRows =
                drawn != overrides.end() ? drawn->second : CellRows(*g, cell, c);
            if (drawn != overrides.end()) {
                overrides.erase(drawn);
            }
            for (std::uint8_t row : cellRows) {
                std::snprintf(line, sizeof line, " 0x%02X,", row);
                rows += line;
            }
            rows += '\n';
        }
    }
    if (!overrides.empty()) {
        throw std::runtime_error("an override outside the ranges");
    }
    std::ofstream file(out, std::ios::binary);
    file << "// Made by tools/font_to_table from " << font.Property("FONT") << ",\n"
         << "// whose notice reads: " << font.Property("COPYRIGHT") << "\n"
         << "// Generated at build time; the ranges are in cmake/BuiltInFont.cmake and the\n"
         << "// cells drawn in place of the font's in tools/font_overrides.txt.\n"
         << "#include \"platform/core/bitmap_font_data.h\"\n\n"
         << "namespace platform {\nnamespace {\n\n"
         << "constexpr GlyphRun kRuns[] = {\n";
    for (const Run& r : runs) {
        char line[80];
        std::snprintf(line, sizeof line, "    {0x%04X, %u, %u},\n", static_cast<unsigned>(r.first),
                      r.count, r.glyph);
        file << line;
    }
    file << "};\n\nconstexpr std::uint8_t kRows[] = {\n"
         << rows << "};\n\n}  // namespace\n\n"
         << "const BitmapFontData kBuiltInFontData{" << cell.width << ", " << cell.height << ", "
         << cell.ascent << ", kRuns, sizeof kRuns / sizeof kRuns[0], kRows, " << glyphs << "};\n\n"
         << "}  // namespace platform\n";
    file.close();
    if (!file) {
        throw std::runtime_error(std::string("cannot write ") + out);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 3 && std::string(argv[1]) == "--show") {
            return Show(argv[2], argc - 3, argv + 3);
        }
        if (argc >= 5) {
            return Convert(argv[1], argv[2], argv[3], argc - 4, argv + 4);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "font_to_table: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: font_to_table <font.pcf.gz> <overrides.txt> <out.cpp> <first-last>...\n"
                 "       font_to_table --show <font.pcf.gz> <code point>...\n");
    return 2;
}
