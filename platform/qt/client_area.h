// The widget that shows a dialog's kept client surface, pixel for pixel. On a
// high-density screen Qt scales it by a whole number, without smoothing.
#pragma once

#include <QWidget>
#include <functional>

#include "platform/client_surface.h"

namespace platform::qt {

class ClientArea : public QWidget {
public:
    ClientArea(ClientSurface& surface, QWidget* parent);
    ~ClientArea() override { surface_.SetPresenter(nullptr); }

    // Called after the widget changed size, with the new size.
    void OnResized(std::function<void(int width, int height)> handler) {
        onResized_ = std::move(handler);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ClientSurface& surface_;
    std::function<void(int, int)> onResized_;
    bool resizing_ = false;
};

}  // namespace platform::qt
