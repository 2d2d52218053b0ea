// Drawing on a window's client surface through a clip. Every operation drops
// the pixels outside the clip, whatever the coordinates, and records the tiles
// it changed so that only those reach the screen: for points, lines, figures
// and text, the tiles in which a pixel's colour changed; for the area fills
// of FillRect, FillClip and Rectangle with a one-pixel pen or none, all they
// cover.
//
// The pixel rules of lines, figures and text are those of PenStroke,
// FigurePainter and TextPainter; a one-pixel solid line is drawn as
// line_steps.h describes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/client_surface.h"
#include "platform/core/damage_tiles.h"
#include "platform/core/drawing_objects.h"
#include "platform/core/raster.h"
#include "platform/core/text_painter.h"
#include "platform/framework/win_messages.h"

namespace platform {

class Icon;

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

class DeviceContext {
public:
    // `surface` may be null: the context then draws nothing.
    DeviceContext(ClientSurface* surface, Region clip);
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    ~DeviceContext();

    // Returns the stock object of the same kind (pen or brush) that was
    // selected before, or -1 for an unknown index or when the one before was
    // not a stock object.
    int SelectStockObject(int index);
    void SelectPen(const PenSpec& pen);
    void SelectBrush(const BrushSpec& brush);

    void Rectangle(int left, int top, int right, int bottom);
    POINT MoveTo(int x, int y);
    POINT CurrentPosition() const { return position_; }
    void LineTo(int x, int y);
    // The colour set, or CLR_INVALID when the pixel lies outside the clip.
    COLORREF SetPixel(int x, int y, COLORREF color) {
        if (!raster_.Visible(x, y)) {
            return CLR_INVALID;
        }
        raster_.Store(x, y, ToPixel(color));
        return color & 0x00FFFFFF;
    }
    COLORREF GetPixel(int x, int y) const;
    void DrawIcon(int x, int y, const Icon* icon);
    void FillRect(const RECT& r, COLORREF color);
    // As FillRect, marking only the tiles it changed.
    void FillSolidRect(const RECT& r, COLORREF color);
    // Fills everything the clip reaches.
    void FillClip(COLORREF color);

    // Joined lines through the points, as strokes of LineTo that leave out
    // the last point; the current position stays.
    void Polyline(const POINT* points, std::size_t count);
    void Polygon(const POINT* points, std::size_t count);
    void Ellipse(int left, int top, int right, int bottom);
    void Arc(const RECT& box, POINT start, POINT end);

    COLORREF SetTextColor(COLORREF color);
    COLORREF TextColor() const { return text_.color; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF BkColor() const { return text_.background; }
    // TRANSPARENT or OPAQUE; returns the mode before, or 0 for another mode.
    int SetBkMode(int mode);
    int BkMode() const { return text_.opaque ? OPAQUE : TRANSPARENT; }
    UINT SetTextAlign(UINT align);
    UINT TextAlign() const { return text_.align; }
    // With TA_UPDATECP, (x, y) is ignored: the text starts at the current
    // position, which moves to the right edge of its box.
    void TextOut(int x, int y, std::u32string_view text);
    SIZE TextExtent(std::u32string_view text) const;
    TEXTMETRIC TextMetrics() const;

    // The clip becomes its part inside `r`; returns NULLREGION, SIMPLEREGION
    // or COMPLEXREGION for what is left.
    int IntersectClipRect(const RECT& r);
    // Saves the pens, brushes, position, text settings and clip; returns the
    // number of saved states (1 for the first).
    int SaveState();
    // Back to saved state `level`, or to the one |level| saves back when it
    // is negative, dropping it and those saved after it; false when there is
    // no such state.
    bool RestoreState(int level);

    // Hands what was drawn since the last call to the screen.
    void Flush();

private:
    // A one-pixel solid pen draws lines with the fast path; others stroke.
    enum class PenKind { Null, Simple, Stroked };
    void UsePen(const PenSpec& pen, int stockIndex);

    struct State {
        PenSpec pen;
        int stockPen;
        std::optional<Pixel> brush;
        int stockBrush;
        POINT position;
        TextStyle text;
        Region clip;
    };

    Raster raster_;
    PenSpec pen_{};
    PenKind penKind_ = PenKind::Simple;
    Pixel penPixel_ = ToPixel(RGB(0, 0, 0));
    int stockPen_ = BLACK_PEN;
    std::optional<Pixel> brush_ = ToPixel(RGB(255, 255, 255));
    int stockBrush_ = WHITE_BRUSH;
    POINT position_{0, 0};
    TextStyle text_;
    std::vector<State> saved_;
};

}  // namespace platform
