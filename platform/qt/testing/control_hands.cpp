// The hands of the window driver on sliders, drop-down lists and the client
// area's mouse, on Qt: mouse events through the dialog's window, so that Qt
// routes them to the widget under the mouse (or to the one with the grab),
// as it routes the desktop's.
#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <stdexcept>

#include "platform/qt/client_area.h"
#include "platform/qt/list_widget.h"
#include "platform/qt/slider_widget.h"
#include "platform/qt/testing/dialog_lookup.h"
#include "platform/qt/text_conversion.h"
#include "platform/testing/settle.h"
#include "platform/testing/window_driver.h"

namespace platform::testing {
namespace {

using qt::DialogOf;

template <typename Widget>
Widget* ControlViewOf(HWND hwnd, int id, const char* what) {
    auto* widget = dynamic_cast<Widget*>(qt::ControlWidgetOf(hwnd, id));
    if (widget == nullptr) {
        throw std::logic_error(std::string("not a ") + what);
    }
    return widget;
}

// A mouse event at a point of `widget`, sent to the window that holds it.
void MouseAt(QTest::MouseAction action, const QWidget& widget, QPoint point) {
    QWidget* top = widget.window();
    const QPoint inWindow = widget.mapTo(top, point);
    switch (action) {
        case QTest::MousePress:
            QTest::mousePress(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
            break;
        case QTest::MouseRelease:
            QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
            break;
        default:
            QTest::mouseMove(top->windowHandle(), inWindow);
            break;
    }
}

// The slider's geometry as its style lays it out: the handle, and the
// handle's centre for a position.
struct SliderPlaces {
    QRect handle;
    QPoint centreFor(int position) const {
        return QPoint(left + offset(position), handle.center().y());
    }
    int left;
    std::function<int(int)> offset;
};

SliderPlaces PlacesOf(const QSlider& slider) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.tickPosition = slider.tickPosition();
    option.tickInterval = slider.tickInterval();
    option.upsideDown = false;
    option.subControls = QStyle::SC_All;
    const QStyle* style = slider.style();
    const QRect groove =
        style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    const QRect handle =
        style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    const int span = groove.width() - handle.width();
    const int min = slider.minimum();
    const int max = slider.maximum();
    return SliderPlaces{handle, groove.x() + handle.width() / 2, [=](int position) {
                            return QStyle::sliderPositionFromValue(min, max, position, span);
                        }};
}

bool Reaches(HWND hwnd, const QWidget& widget) {
    return DialogOf(hwnd).IsEnabled() && widget.isEnabled() && widget.isVisible();
}

}  // namespace

void WindowDriver::DragSlider(int id, int position) {
    qt::SliderWidget* slider = ControlViewOf<qt::SliderWidget>(hwnd_, id, "slider");
    if (Reaches(hwnd_, *slider)) {
        const SliderPlaces places = PlacesOf(*slider);
        const QPoint from = places.handle.center();
        const QPoint to = places.centreFor(position);
        MouseAt(QTest::MousePress, *slider, from);
        MouseAt(QTest::MouseMove, *slider, (from + to) / 2);
        MouseAt(QTest::MouseMove, *slider, to);
        MouseAt(QTest::MouseRelease, *slider, to);
    }
    Settle();
}

void WindowDriver::ClickSlider(int id, int position) {
    qt::SliderWidget* slider = ControlViewOf<qt::SliderWidget>(hwnd_, id, "slider");
    const SliderPlaces places = PlacesOf(*slider);
    const QPoint at = places.centreFor(position);
    if (places.handle.contains(at)) {
        throw std::logic_error("that is the thumb's place, not the channel's");
    }
    if (Reaches(hwnd_, *slider)) {
        MouseAt(QTest::MousePress, *slider, at);
        MouseAt(QTest::MouseRelease, *slider, at);
    }
    Settle();
}

void WindowDriver::ChooseItem(int id, int index) {
    qt::ListWidget* list = ControlViewOf<qt::ListWidget>(hwnd_, id, "list");
    if (index < 0 || index >= list->count()) {
        throw std::logic_error("no list item " + std::to_string(index));
    }
    if (!Reaches(hwnd_, *list)) {
        Settle();
        return;
    }
    MouseAt(QTest::MousePress, *list, list->rect().center());
    MouseAt(QTest::MouseRelease, *list, list->rect().center());
    Settle();
    QAbstractItemView* view = list->view();
    if (!view->isVisible()) {
        throw std::logic_error("the list did not open");
    }
    const QPoint item = view->visualRect(list->model()->index(index, 0)).center();
    MouseAt(QTest::MouseMove, *view->viewport(), item);
    MouseAt(QTest::MousePress, *view->viewport(), item);
    MouseAt(QTest::MouseRelease, *view->viewport(), item);
    Settle();
}

void WindowDriver::PressMouse(POINT point) {
    MouseAt(QTest::MousePress, *DialogOf(hwnd_).Client(), QPoint(point.x, point.y));
    Settle();
}

void WindowDriver::MoveMouse(POINT point) {
    MouseAt(QTest::MouseMove, *DialogOf(hwnd_).Client(), QPoint(point.x, point.y));
    Settle();
}

void WindowDriver::ReleaseMouse(POINT point) {
    MouseAt(QTest::MouseRelease, *DialogOf(hwnd_).Client(), QPoint(point.x, point.y));
    Settle();
}

WindowDriver::ShownSlider WindowDriver::SliderShown(int id) const {
    const qt::SliderWidget* slider = ControlViewOf<qt::SliderWidget>(hwnd_, id, "slider");
    return ShownSlider{slider->minimum(), slider->maximum(), slider->value()};
}

std::vector<std::string> WindowDriver::ItemsShown(int id) const {
    const qt::ListWidget* list = ControlViewOf<qt::ListWidget>(hwnd_, id, "list");
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) {
        items.push_back(qt::ToUtf8(list->itemText(i)));
    }
    return items;
}

int WindowDriver::SelectionShown(int id) const {
    return ControlViewOf<qt::ListWidget>(hwnd_, id, "list")->currentIndex();
}

}  // namespace platform::testing
