// The smallest Qt Widgets program that does what Tarvelo's window does on
// screen: it repaints a 402 x 352 area every 85 ms, drawing three moving
// lines, and nothing else. What it costs under a display server is the floor
// of Qt's own path there; measure_wayland.sh measures it beside Tarvelo.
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

class Area : public QWidget {
public:
    Area() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(402, 352);
        setWindowTitle("Qt floor");
    }
    void Step() {
        ++step_;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        const int shift = step_ % 18 * 22;
        for (int strip = 0; strip < 3; ++strip) {
            painter.setPen(strip == 0 ? Qt::red : strip == 1 ? Qt::magenta : Qt::blue);
            const int top = 20 + strip * 115;
            for (int x = 0; x < width(); ++x) {
                const int phase = (x + shift) % 80;  // a triangle wave
                painter.drawPoint(x, top + 40 + (phase < 40 ? phase : 80 - phase));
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
    Area area;
    area.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &area, &Area::Step);
    if (argc < 2 || std::strcmp(argv[1], "--stopped") != 0) {
        timer.start(85);
    }
    return QApplication::exec();
}
