#include "lab/views/layered_view.h"

#include "lab/views/view_colors.h"

namespace lab {
namespace {

// Clips a drawing context to a rectangle while it lives.
class Clip {
public:
    Clip(CDC& dc, const RECT& area) : m_dc(dc), m_nSaved(dc.SaveDC()) {
        dc.IntersectClipRect(&area);
    }
    ~Clip() { m_dc.RestoreDC(m_nSaved); }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

private:
    CDC& m_dc;
    int m_nSaved;
};

RECT Shifted(const RECT& r, POINT origin) {
    return {r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
}

}  // namespace

RECT LayeredView::RectAt(POINT origin) const {
    return Shifted({0, 0, m_size.cx, m_size.cy}, origin);
}

void LayeredView::Paint(CPaintDC& dc, POINT origin) {
    const RECT view = RectAt(origin);
    const RECT& paint = dc.m_ps.rcPaint;
    if (paint.left >= view.right || paint.right <= view.left || paint.top >= view.bottom ||
        paint.bottom <= view.top) {
        return;
    }
    if (dc.m_ps.fErase) {
        Draw(dc, origin);
    } else {
        Update(dc, origin);
    }
}

void LayeredView::SetupChanged() {
    m_bStillStale = true;
    m_bMovingStale = true;
}

void LayeredView::Rebuild() {
    if (m_bStillStale) {
        m_still = Sketch();
        m_plot = Sketch();
        BuildStill(m_still, m_plot);
        m_bStillStale = false;
        m_drawnAt.reset();
    }
    if (m_bMovingStale) {
        m_moving = BuildMoving();
        m_bMovingStale = false;
        m_bMoved = true;
    }
}

void LayeredView::Draw(CDC& dc, POINT origin) {
    Rebuild();
    const Clip clip(dc, Shifted({0, 0, m_size.cx, m_size.cy}, origin));
    DrawAll(dc, origin);
}

void LayeredView::Update(CDC& dc, POINT origin) {
    Rebuild();
    const bool bSamePlace = m_drawnAt && m_drawnAt->x == origin.x && m_drawnAt->y == origin.y;
    if (bSamePlace && !m_bMoved) {
        return;
    }
    const Clip clip(dc, Shifted({0, 0, m_size.cx, m_size.cy}, origin));
    if (!bSamePlace) {
        DrawAll(dc, origin);
        return;
    }
    // The plot layer again where erasing may have reached it, and only
    // there: elsewhere its pixels stand as they were.
    const RECT erased = m_drawnMoving.EraseWhatIsNotIn(m_moving, dc, origin);
    if (erased.left < erased.right && erased.top < erased.bottom) {
        const Clip plotClip(dc, Shifted(erased, origin));
        m_plot.Draw(dc, origin);
    }
    m_moving.DrawOver(m_drawnMoving, erased, dc, origin);
    m_drawnMoving = m_moving;
    m_bMoved = false;
    UpdateTop(dc, origin);
}

void LayeredView::DrawTop(CDC&, POINT) {}

void LayeredView::UpdateTop(CDC&, POINT) {}

void LayeredView::DrawAll(CDC& dc, POINT origin) {
    dc.FillSolidRect(origin.x, origin.y, m_size.cx, m_size.cy, kFaceColor);
    m_still.Draw(dc, origin);
    m_plot.Draw(dc, origin);
    m_moving.Draw(dc, origin);
    DrawTop(dc, origin);
    m_drawnMoving = m_moving;
    m_drawnAt = origin;
    m_bMoved = false;
}

}  // namespace lab
