// An animated GIF written frame by frame with giflib: it loops forever, its
// colour table holds only the colours that appear (and one transparent entry),
// and each frame after the first stores only the rectangle that changed, with
// the pixels in it that did not change made transparent.
#pragma once

#include <cstdio>
#include <vector>

#include "color_palette.h"
#include "platform/core/surface.h"

struct ColorMapObject;
struct GifFileType;

namespace tarvelo_export {

class GifWriter {
public:
    // Writes to `file`, which stays the caller's; each pixel of a frame
    // becomes a `scale` x `scale` square. Throws ExportError.
    GifWriter(std::FILE* file, int scale);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Adds a frame shown for `delayCs` hundredths of a second. Every frame
    // has the first one's size.
    void AddFrame(const platform::Surface& frame, int delayCs);
    // Ends the file; nothing may be added afterwards.
    void Finish();

    // The delay of frame `n` (from 1) of an animation at the program's rate:
    // 8 and 9 hundredths in turn, so that every two frames take 170 ms.
    static int DelayOf(int n);

private:
    struct Area {
        int left, top, width, height;
    };
    void Start(const platform::Surface& first);
    // The colour indices of `area` of `frame`, or 0 where it equals the
    // previous frame when `onlyChanged`.
    void Index(const platform::Surface& frame, Area area, bool onlyChanged);
    void Put(Area area, bool transparent, int delayCs);
    void Check(int status) const;

    std::FILE* file_;
    int scale_;
    GifFileType* gif_ = nullptr;
    ColorPalette palette_;
    int globalColors_ = 0;  // entries of the global table that are colours
    platform::Surface previous_;
    std::vector<unsigned char> indices_;  // of the current area, unscaled
    std::vector<unsigned char> line_;     // one scaled row
};

}  // namespace tarvelo_export
