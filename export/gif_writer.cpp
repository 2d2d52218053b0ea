#include "gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "export_error.h"

namespace tarvelo_export {
namespace {

// Index 0 of every colour table stands for "unchanged": transparent.
constexpr int kTransparent = 0;

int WriteToFile(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* file = static_cast<std::FILE*>(gif->UserData);
    return static_cast<int>(std::fwrite(bytes, 1, static_cast<std::size_t>(length), file));
}

// A colour table of the palette's first `count` entries, padded to the power
// of two that GIF wants.
ColorMapObject* MakeTable(const ColorPalette& palette, int count) {
    const int size = std::max(2, static_cast<int>(std::bit_ceil(static_cast<unsigned>(count))));
    std::vector<GifColorType> colors(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (int i = 0; i < count; ++i) {
        const platform::Pixel p = palette.At(i);
        colors[static_cast<std::size_t>(i)] =
            GifColorType{static_cast<GifByteType>(p >> 16), static_cast<GifByteType>(p >> 8),
                         static_cast<GifByteType>(p)};
    }
    return GifMakeMapObject(size, colors.data());
}

struct TableDeleter {
    void operator()(ColorMapObject* table) const { GifFreeMapObject(table); }
};
using Table = std::unique_ptr<ColorMapObject, TableDeleter>;

}  // namespace

GifWriter::GifWriter(std::FILE* file, int scale) : file_(file), scale_(scale), palette_(1) {
    int error = 0;
    gif_ = EGifOpen(file_, WriteToFile, &error);
    if (gif_ == nullptr) {
        throw ExportError(std::string("cannot start the GIF: ") + GifErrorString(error));
    }
    EGifSetGifVersion(gif_, true);
}

GifWriter::~GifWriter() {
    if (gif_ != nullptr) {
        int error = 0;
        EGifCloseFile(gif_, &error);
    }
}

int GifWriter::DelayOf(int n) {
    return 17 * n / 2 - 17 * (n - 1) / 2;
}

void GifWriter::Check(int status) const {
    if (status != GIF_OK) {
        // A full disk says more than giflib's "failed to write".
        const int error = errno;
        throw ExportError(
            std::string("cannot write the GIF: ") +
            (std::ferror(file_) ? std::strerror(error) : GifErrorString(gif_->Error)));
    }
}

void GifWriter::AddFrame(const platform::Surface& frame, int delayCs) {
    if (previous_.Width() == 0) {
        Start(frame);
        Put(Area{0, 0, frame.Width(), frame.Height()}, false, delayCs);
        previous_ = frame;
        return;
    }
    // The bounding rectangle of the pixels that changed.
    const int width = frame.Width();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(platform::Pixel);
    int left = width, right = -1, top = frame.Height(), bottom = -1;
    for (int y = 0; y < frame.Height(); ++y) {
        const platform::Pixel* now = frame.Data() + static_cast<std::size_t>(y) * width;
        const platform::Pixel* before = previous_.Data() + static_cast<std::size_t>(y) * width;
        if (std::memcmp(now, before, rowBytes) == 0) {
            continue;
        }
        int first = 0;
        while (now[first] == before[first]) {
            ++first;
        }
        int last = width - 1;
        while (now[last] == before[last]) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    // A frame like the one before still takes its time: one transparent pixel.
    const Area area =
        right < 0 ? Area{0, 0, 1, 1} : Area{left, top, right - left + 1, bottom - top + 1};
    Index(frame, area, true);
    Put(area, true, delayCs);
    // Only the changed rectangle differs from the frame before.
    for (int y = area.top; y < area.top + area.height; ++y) {
        const platform::Pixel* now = frame.Data() + static_cast<std::size_t>(y) * width;
        std::copy(now + area.left, now + area.left + area.width, previous_.Row(y) + area.left);
    }
}

void GifWriter::Start(const platform::Surface& first) {
    Index(first, Area{0, 0, first.Width(), first.Height()}, false);
    globalColors_ = palette_.Size();
    const Table table(MakeTable(palette_, globalColors_));
    Check(EGifPutScreenDesc(gif_, first.Width() * scale_, first.Height() * scale_, 8,
                            palette_.Size() > 1 ? 1 : 0, table.get()));
    // Loops forever.
    static const unsigned char kLoopForever[] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
    Check(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0"));
    Check(EGifPutExtensionBlock(gif_, sizeof kLoopForever, kLoopForever));
    Check(EGifPutExtensionTrailer(gif_));
}

void GifWriter::Index(const platform::Surface& frame, Area area, bool onlyChanged) {
    indices_.resize(static_cast<std::size_t>(area.width) * area.height);
    if (onlyChanged) {
        // Mostly unchanged: transparent, but for the few pixels that moved.
        std::fill(indices_.begin(), indices_.end(), kTransparent);
    }
    unsigned char* out = indices_.data();
    for (int y = area.top; y < area.top + area.height; ++y, out += area.width) {
        const std::size_t row = static_cast<std::size_t>(y) * frame.Width() + area.left;
        const platform::Pixel* now = frame.Data() + row;
        // Before the first frame there is no previous one to point into.
        const platform::Pixel* before = onlyChanged ? previous_.Data() + row : nullptr;
        for (int x = 0; x < area.width; ++x) {
            if (before != nullptr && now[x] == before[x]) {
                continue;
            }
            const std::optional<std::uint8_t> index = palette_.IndexOf(now[x]);
            if (!index) {
                throw ExportError("the picture has more than 255 colours, too many for a GIF");
            }
            out[x] = *index;
        }
    }
}

void GifWriter::Put(Area area, bool transparent, int delayCs) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;  // each frame stays under the next
    control.UserInputFlag = false;
    control.DelayTime = delayCs;
    control.TransparentColor = transparent ? kTransparent : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, length, extension));

    // Colours that came after the first frame need a table of the frame's own.
    const bool newColors =
        std::any_of(indices_.begin(), indices_.end(),
                    [this](unsigned char index) { return index >= globalColors_; });
    const Table local(newColors ? MakeTable(palette_, palette_.Size()) : nullptr);
    if (local == nullptr && gif_->Image.ColorMap != nullptr) {
        // giflib keeps a copy of the last frame's own table and drops it
        // unfreed when a frame without one comes: free it first.
        GifFreeMapObject(gif_->Image.ColorMap);
        gif_->Image.ColorMap = nullptr;
    }
    Check(EGifPutImageDesc(gif_, area.left * scale_, area.top * scale_, area.width * scale_,
                           area.height * scale_, false, local.get()));
    line_.resize(static_cast<std::size_t>(area.width) * scale_);
    for (int y = 0; y < area.height; ++y) {
        const unsigned char* row = indices_.data() + static_cast<std::size_t>(y) * area.width;
        if (scale_ == 1) {
            std::copy(row, row + area.width, line_.begin());
        } else {
            for (int x = 0; x < area.width; ++x) {
                std::fill_n(line_.begin() + static_cast<std::ptrdiff_t>(x) * scale_, scale_,
                            row[x]);
            }
        }
        for (int copy = 0; copy < scale_; ++copy) {
            Check(EGifPutLine(gif_, line_.data(), static_cast<int>(line_.size())));
        }
    }
}

void GifWriter::Finish() {
    int error = 0;
    const int status = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    if (status != GIF_OK) {
        throw ExportError(std::string("cannot finish the GIF: ") + GifErrorString(error));
    }
}

}  // namespace tarvelo_export
