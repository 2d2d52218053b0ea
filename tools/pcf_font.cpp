#include "pcf_font.h"

#include <stdexcept>
#include <utility>

namespace tools {
namespace {

// The tables of contents' types.
constexpr std::uint32_t kProperties = 1 << 0;
constexpr std::uint32_t kMetrics = 1 << 2;
constexpr std::uint32_t kBitmaps = 1 << 3;
constexpr std::uint32_t kBdfEncodings = 1 << 5;
constexpr std::uint32_t kBdfAccelerators = 1 << 8;

// A table's format word: the layout in its high bits, the byte and bit order
// and the paddings of its data in its low ones.
constexpr std::uint32_t kCompressedMetrics = 0x100;
constexpr std::uint32_t kMostSignificantByteFirst = 1 << 2;
constexpr std::uint32_t kMostSignificantBitFirst = 1 << 3;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("not a usable PCF font: " + what);
}

// Reads the numbers of one table, each checked against the file's end.
class Reader {
public:
    Reader(const std::vector<std::uint8_t>& bytes, std::size_t at) : bytes_(bytes), at_(at) {}

    void SetBigEndian(bool big) { big_ = big; }
    std::size_t At() const { return at_; }
    void Skip(std::size_t n) {
        Need(n);
        at_ += n;
    }
    std::uint32_t U8() {
        Need(1);
        return bytes_[at_++];
    }
    std::uint32_t U16() { return Unsigned(2); }
    std::uint32_t U32() { return Unsigned(4); }
    std::int32_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    // The format word that starts every table is always least significant first.
    std::uint32_t Format() {
        const bool big = std::exchange(big_, false);
        const std::uint32_t format = U32();
        big_ = big;
        return format;
    }

private:
    void Need(std::size_t n) const {
        if (at_ > bytes_.size() || bytes_.size() - at_ < n) {
            Fail("a table runs past the end of the file");
        }
    }
    std::uint32_t Unsigned(int n) {
        Need(static_cast<std::size_t>(n));
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint32_t byte = bytes_[at_ + static_cast<std::size_t>(i)];
            v |= big_ ? byte << (8 * (n - 1 - i)) : byte << (8 * i);
        }
        at_ += static_cast<std::size_t>(n);
        return v;
    }

    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_;
    bool big_ = false;
};

struct Table {
    std::uint32_t format = 0;
    std::size_t offset = 0;
};

// Positions a reader on a table, past its format word, in its byte order.
Reader Open(const std::vector<std::uint8_t>& bytes, const Table& table, std::uint32_t* format) {
    Reader reader(bytes, table.offset);
    *format = reader.Format();
    if (*format != table.format) {
        Fail("a table's format differs from its entry in the contents");
    }
    reader.SetBigEndian((*format & kMostSignificantByteFirst) != 0);
    return reader;
}

PcfGlyph ReadMetrics(Reader& reader, bool compressed) {
    PcfGlyph g;
    if (compressed) {
        const auto next = [&] { return static_cast<int>(reader.U8()) - 0x80; };
        g.leftBearing = next();
        g.rightBearing = next();
        g.width = next();
        g.ascent = next();
        g.descent = next();
    } else {
        g.leftBearing = reader.I16();
        g.rightBearing = reader.I16();
        g.width = reader.I16();
        g.ascent = reader.I16();
        g.descent = reader.I16();
        reader.I16();  // attributes
    }
    if (g.rightBearing < g.leftBearing || g.ascent + g.descent < 0 || g.width < 0) {
        Fail("a glyph's metrics are inside out");
    }
    return g;
}

}  // namespace

PcfFont::PcfFont(const std::vector<std::uint8_t>& bytes) {
    Reader header(bytes, 0);
    if (header.U32() != 0x70636601) {  // "\1fcp"
        Fail("no PCF header");
    }
    std::map<std::uint32_t, Table> tables;
    const std::uint32_t count = header.U32();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t type = header.U32();
        Table table;
        table.format = header.U32();
        header.U32();  // size
        table.offset = header.U32();
        tables[type] = table;
    }
    for (std::uint32_t type : {kProperties, kMetrics, kBitmaps, kBdfEncodings, kBdfAccelerators}) {
        if (tables.count(type) == 0) {
            Fail("a table is missing");
        }
    }

    std::uint32_t format = 0;
    {
        Reader r = Open(bytes, tables[kProperties], &format);
        const std::int32_t n = r.I32();
        struct Entry {
            std::uint32_t name;
            bool isString;
            std::uint32_t value;
        };
        std::vector<Entry> entries;
        for (std::int32_t i = 0; i < n; ++i) {
            Entry e{};
            e.name = r.U32();
            e.isString = r.U8() != 0;
            e.value = r.U32();
            entries.push_back(e);
        }
        if ((n & 3) != 0) {
            r.Skip(static_cast<std::size_t>(4 - (n & 3)));
        }
        const std::uint32_t stringsSize = r.U32();
        const std::size_t strings = r.At();
        r.Skip(stringsSize);
        const auto text = [&](std::uint32_t offset) {
            std::string s;
            for (std::size_t i = strings + offset; i < strings + stringsSize && bytes[i] != 0;
                 ++i) {
                s.push_back(static_cast<char>(bytes[i]));
            }
            return s;
        };
        for (const Entry& e : entries) {
            if (e.isString && e.name < stringsSize && e.value < stringsSize) {
                properties_[text(e.name)] = text(e.value);
            }
        }
    }
    {
        Reader r = Open(bytes, tables[kBdfAccelerators], &format);
        r.Skip(8);  // the flags
        ascent_ = r.I32();
        descent_ = r.I32();
    }
    {
        Reader r = Open(bytes, tables[kMetrics], &format);
        const bool compressed = (format & 0xFFFFFF00) == kCompressedMetrics;
        const std::int32_t n = compressed ? r.I16() : r.I32();
        for (std::int32_t i = 0; i < n; ++i) {
            glyphs_.push_back(ReadMetrics(r, compressed));
        }
    }
    {
        Reader r = Open(bytes, tables[kBitmaps], &format);
        if (r.U32() != glyphs_.size()) {
            Fail("the bitmaps and the metrics count different glyphs");
        }
        std::vector<std::uint32_t> offsets;
        for (std::size_t i = 0; i < glyphs_.size(); ++i) {
            offsets.push_back(r.U32());
        }
        std::uint32_t sizes[4];
        for (std::uint32_t& s : sizes) {
            s = r.U32();
        }
        const std::size_t data = r.At();
        const std::uint32_t dataSize = sizes[format & 3];
        r.Skip(dataSize);
        const int rowPad = 1 << (format & 3);
        const int unit = 1 << ((format >> 4) & 3);
        const bool bigBytes = (format & kMostSignificantByteFirst) != 0;
        const bool leftIsHighBit = (format & kMostSignificantBitFirst) != 0;
        if (unit > rowPad) {
            Fail("the scan unit is wider than a row's padding");
        }
        for (std::size_t i = 0; i < glyphs_.size(); ++i) {
            PcfGlyph& g = glyphs_[i];
            const int columns = g.rightBearing - g.leftBearing;
            const int rows = g.ascent + g.descent;
            const int rowBytes = (columns + 8 * rowPad - 1) / (8 * rowPad) * rowPad;
            const std::size_t start = offsets[i];
            if (start > dataSize || dataSize - start < static_cast<std::size_t>(rowBytes) *
                                                           static_cast<unsigned>(rows)) {
                Fail("a glyph's bitmap lies outside the bitmaps");
            }
            // Each row is a sequence of scan units; within a unit the byte
            // order gives each byte's weight and the bit order says whether
            // the left pixel is the unit's highest or lowest bit.
            for (int y = 0; y < rows; ++y) {
                const std::size_t row = data + start + static_cast<std::size_t>(y * rowBytes);
                std::vector<bool> line;
                for (int x = 0; x < columns; ++x) {
                    const int unitIndex = x / (8 * unit);
                    const int bit = x % (8 * unit);
                    const int weight = leftIsHighBit ? 8 * unit - 1 - bit : bit;
                    const int byteInUnit = bigBytes ? unit - 1 - weight / 8 : weight / 8;
                    const std::uint8_t byte =
                        bytes[row + static_cast<std::size_t>(unitIndex * unit + byteInUnit)];
                    line.push_back(((byte >> (weight % 8)) & 1) != 0);
                }
                g.ink.push_back(std::move(line));
            }
        }
    }
    {
        Reader r = Open(bytes, tables[kBdfEncodings], &format);
        const std::uint32_t minByte2 = r.U16();
        const std::uint32_t maxByte2 = r.U16();
        const std::uint32_t minByte1 = r.U16();
        const std::uint32_t maxByte1 = r.U16();
        r.U16();  // the default character
        if (maxByte2 < minByte2 || maxByte1 < minByte1) {
            Fail("the encoding's ranges are inside out");
        }
        for (std::uint32_t b1 = minByte1; b1 <= maxByte1; ++b1) {
            for (std::uint32_t b2 = minByte2; b2 <= maxByte2; ++b2) {
                const std::uint32_t index = r.U16();
                if (index != 0xFFFF) {
                    if (index >= glyphs_.size()) {
                        Fail("the encoding names a glyph that does not exist");
                    }
                    encoding_[static_cast<char32_t>(b1 * 256 + b2)] = index;
                }
            }
        }
    }
}

std::string PcfFont::Property(const std::string& name) const {
    const auto it = properties_.find(name);
    return it == properties_.end() ? std::string() : it->second;
}

const PcfGlyph* PcfFont::Find(char32_t codePoint) const {
    const auto it = encoding_.find(codePoint);
    return it == encoding_.end() ? nullptr : &glyphs_[it->second];
}

}  // namespace tools
