// A view drawn in three layers, so that a frame of the animation redraws
// only what it must:
//   - the still layer: what changes only with the setup (the view's face, its
//     frames, scales and labels), drawn on a full draw alone;
//   - the plot layer: what stays put but lies where the moving parts pass
//     (axes, an envelope, a grid), drawn again where they were erased;
//   - the moving layer: what the animation, the cursor or the time moves.
// A full draw paints the face and the three layers in order. An update
// erases the moved items that the new moving layer no longer has, draws the
// plot layer again inside the rectangle that erasing reached, and then the
// new moving layer, but for the items that stayed where nothing reached
// them: the pixels come out as a full draw of the new state would make them,
// and an item that stayed costs nothing. Everything is clipped to the view's
// own rectangle.
//
// A view may draw a top layer of its own over the three, whole on a full
// draw and by what changed on an update (the waves' plot, pixel by pixel).
//
// A view derived from this one builds the layers from its state; it says
// when the setup or the moving parts changed, and they are built anew when
// next drawn. Draw and Update expect the paint context to reach the whole
// view: a dialog invalidates a view's rectangle whenever it changes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lab/views/sketch.h"
#include "platform/framework/CDC.h"
#include "platform/framework/CPaintDC.h"

namespace lab {

class LayeredView {
public:
    explicit LayeredView(SIZE size) : m_size(size) {}
    virtual ~LayeredView() = default;
    LayeredView(const LayeredView&) = default;
    LayeredView& operator=(const LayeredView&) = default;

    SIZE Size() const { return m_size; }
    // The view's rectangle in the client area with its top-left corner at
    // `origin`.
    RECT RectAt(POINT origin) const;

    // The whole view with its top-left corner at `origin` in the client area.
    void Draw(CDC& dc, POINT origin);
    // What changed since the last Draw or Update: a tick's cost. Everything
    // after a new setup or at another origin; nothing when nothing changed.
    void Update(CDC& dc, POINT origin);
    // In a paint: Draw where the paint erased (the view's pixels are gone),
    // Update elsewhere; nothing when the paint does not reach the view.
    void Paint(CPaintDC& dc, POINT origin);

    // What a screen reader is told of the view: its name, and what it shows
    // now in words, which follows the state.
    virtual std::u8string_view Name() const = 0;
    virtual std::u8string Description() const = 0;

protected:
    // The still and plot layers, for the current setup.
    virtual void BuildStill(Sketch& still, Sketch& plot) = 0;
    // The moving layer, for the current state.
    virtual Sketch BuildMoving() = 0;
    // The top layer: whole, over the others just drawn, or what changed
    // since it last drew. Nothing by default.
    virtual void DrawTop(CDC& dc, POINT origin);
    virtual void UpdateTop(CDC& dc, POINT origin);

    void SetupChanged();
    void MovingChanged() { m_bMovingStale = true; }

private:
    void Rebuild();
    void DrawAll(CDC& dc, POINT origin);

    SIZE m_size;
    bool m_bStillStale = true;
    bool m_bMovingStale = true;
    bool m_bMoved = false;  // a moving layer not drawn yet
    Sketch m_still;
    Sketch m_plot;
    Sketch m_moving;
    Sketch m_drawnMoving;            // the moving layer as it is on the screen
    std::optional<POINT> m_drawnAt;  // none before a draw and after a new setup
};

}  // namespace lab
