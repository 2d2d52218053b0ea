// Closed figures and arcs drawn with a pen and filled with a brush.
//
// Ellipses: the outline of a one-pixel pen is EllipseShape's; a wider pen of
// width w draws, inside the box, everything between that outline and the one
// of the box made w - 1 pixels smaller on each side, so a thick ring stays
// symmetric. The brush fills what lies inside the outline. Without a pen the
// brush fills the outline's pixels too: a filled disc is the same whether it
// has a pen of the brush's colour or none. A pen's pattern on a figure is
// laid out from the centre lines outwards, along the columns where the
// outline is flatter than a diagonal and along the rows elsewhere, so that it
// too is symmetric.
//
// An arc is the part of the ellipse's outline whose pixel centres lie in the
// sector from the ray through the start point counter-clockwise (as the
// screen shows it) to the ray through the end point, both rays included; the
// same start and end give the whole outline; a point at the centre stands
// for the ray to the right.
//
// Polygons: the brush fills PolygonRows' pixels but those of the outline,
// which the pen then draws round the figure, closed, as a stroke from the
// first point.
//
// Rectangles with a wide or patterned pen: a frame of the pen's width inside
// the box, the pattern laid out as on an ellipse; the brush fills inside it.
#pragma once

#include <optional>

#include "platform/core/drawing_objects.h"
#include "platform/core/pixel_mask.h"
#include "platform/core/raster.h"

namespace platform {

class FigurePainter {
public:
    // `brush` null fills nothing.
    FigurePainter(Raster& raster, const PenSpec& pen, std::optional<Pixel> brush);

    void Ellipse(RECT box);
    void Arc(RECT box, POINT start, POINT end);
    void Polygon(const POINT* points, std::size_t count);
    void Rectangle(RECT box);

private:
    // An ellipse, its outline cut to the sector of an arc when `sector` is set.
    struct Sector;
    void DrawEllipse(const RECT& box, const Sector* sector, bool fill);
    bool PatternLitAt(std::int64_t alongColumns, std::int64_t alongRows, bool flat) const;
    // The brush over columns left to right - 1 of row y, but for the pixels
    // of `outline`, which may be null.
    void FillAround(std::int64_t left, std::int64_t right, std::int64_t y,
                    const PixelMask* outline);

    Raster& raster_;
    PenSpec pen_;
    std::optional<Pixel> brush_;
};

}  // namespace platform
