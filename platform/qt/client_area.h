// The widget that shows a dialog's kept client surface, pixel for pixel. On a
// high-density screen Qt scales it by a whole number, without smoothing.
//
// A paint copies the surface's pixels straight into the image that the
// painter draws on (the fast path) when all of this holds:
// - the paint engine's device is a QImage (the window's backing store under
//   X11, Wayland and offscreen; a QImage or a raster pixmap when rendered
//   into one), at a whole-number device pixel ratio k (1 to
//   kMaxStraightScale), in Format_RGB32 or Format_ARGB32_Premultiplied (the
//   surface's opaque pixels are valid in both);
// - the painter's device transform is a scale by that k and a whole-pixel
//   translation, which place the widget in that image; each surface pixel is
//   then a k x k square there, as drawImage draws it without smoothing;
// - what reaches the screen afterwards is the paint event's region of that
//   image: Qt flushes what a paint event was asked to paint, and child
//   controls over the area are painted after it.
// None of this is promised by Qt's documentation, so the client area tests
// compare the fast path with QPainter::drawImage, pixel for pixel on the
// backing store, and check that it is taken where it should be. Anything else
// (a fractional scale, another paint engine) takes drawImage.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "platform/core/client_surface.h"

namespace platform::qt {

// The largest whole-number scale that the fast path serves.
inline constexpr int kMaxStraightScale = 16;

class ClientArea : public QWidget {
public:
    ClientArea(ClientSurface& surface, QWidget* parent);
    ~ClientArea() override { surface_.SetPresenter(nullptr); }

    // Called after the widget changed size, with the new size.
    void OnResized(std::function<void(int width, int height)> handler) {
        onResized_ = std::move(handler);
    }

    // How the last paint reached its target; for tests, which compare the
    // fast path with drawImage.
    enum class PaintPath { None, Straight, DrawImage };
    PaintPath LastPaintPath() const { return lastPath_; }
    void UseDrawImageOnly(bool only) { drawImageOnly_ = only; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The mouse over the surface is the dialog's (mouse_input.h), and over
    // the labels on it, which let it through.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Whether a point of the client area shows the surface, or a control
    // that lets the mouse through.
    bool IsOverSurface(QPoint point) const;

    ClientSurface& surface_;
    std::vector<QRect> rects_;  // kept from one presentation to the next
    std::function<void(int, int)> onResized_;
    bool resizing_ = false;
    bool drawImageOnly_ = false;
    PaintPath lastPath_ = PaintPath::None;
};

}  // namespace platform::qt
