// The smallest Qt Widgets program that does what Tarvelo's window does on
// screen: in a window of the main dialog's size (491 x 492) it repaints a
// 402 x 352 area, the strips', every 85 ms, drawing three moving lines, and
// nothing else. What it costs under a display server is the floor of Qt's
// own path there; measure_wayland.sh and measure_program.sh measure it
// beside the program.
//
//   tarvelo_qt_floor [--stopped]
//
// --stopped shows the area and never repaints it: the floor at rest. Prints
// "painted" once it has painted for the first time.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

constexpr QRect kArea(24, 70, 402, 352);

class Window : public QWidget {
public:
    Window() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(491, 492);
        setWindowTitle("Qt floor");
    }
    void Step() {
        ++step_;
        update(kArea);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::lightGray);
        painter.fillRect(event->rect() & kArea, Qt::white);
        const int shift = step_ % 18 * 22;
        for (int strip = 0; strip < 3; ++strip) {
            painter.setPen(strip == 0 ? Qt::red : strip == 1 ? Qt::magenta : Qt::blue);
            const int top = kArea.top() + 20 + strip * 115;
            for (int x = 0; x < kArea.width(); ++x) {
                const int phase = (x + shift) % 80;  // a triangle wave
                painter.drawPoint(kArea.left() + x, top + (phase < 40 ? phase : 80 - phase));
            }
        }
        if (!painted_) {
            painted_ = true;
            std::puts("painted");
            std::fflush(stdout);
        }
    }

private:
    int step_ = 0;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Window window;
    window.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, &Window::Step);
    if (argc < 2 || std::strcmp(argv[1], "--stopped") != 0) {
        timer.start(85);
    }
    return QApplication::exec();
}
