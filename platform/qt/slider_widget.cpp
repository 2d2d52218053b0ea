#include "platform/qt/slider_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/framework/win_controls.h"
#include "platform/qt/virtual_key.h"

namespace platform::qt {
namespace {

// The classic code of one of Qt's slider actions; none for a move of the
// handle and for a value set from outside (assistive technology).
std::optional<UINT> CodeOf(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            return TB_LINEDOWN;
        case QAbstractSlider::SliderSingleStepSub:
            return TB_LINEUP;
        case QAbstractSlider::SliderPageStepAdd:
            return TB_PAGEDOWN;
        case QAbstractSlider::SliderPageStepSub:
            return TB_PAGEUP;
        case QAbstractSlider::SliderToMinimum:
            return TB_TOP;
        case QAbstractSlider::SliderToMaximum:
            return TB_BOTTOM;
        default:
            return std::nullopt;
    }
}

}  // namespace

SliderWidget::SliderWidget(platform::ControlPeer& peer, DWORD style, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), peer_(peer), style_(style) {
    setFocusPolicy(Qt::StrongFocus);
    setTracking(true);
    connect(this, &QAbstractSlider::actionTriggered, [this](int action) { action_ = action; });
    connect(this, &QAbstractSlider::valueChanged, [this](int value) { Moved(value); });
    connect(this, &QAbstractSlider::sliderReleased, [this] {
        peer_.SliderMoved(TB_THUMBPOSITION, value());
        peer_.SliderReleased();
    });
    Show(peer.Slider());
}

void SliderWidget::Show(const SliderState& state) {
    showing_ = true;
    setRange(state.Min(), std::max(state.Min(), state.Max()));
    setSingleStep(state.LineSize());
    setPageStep(state.PageSize());
    setValue(state.Pos());
    if (style_ & TBS_NOTICKS) {
        setTickPosition(NoTicks);
    } else {
        setTickPosition((style_ & TBS_BOTH)  ? TicksBothSides
                        : (style_ & TBS_TOP) ? TicksAbove
                                             : TicksBelow);
        // Without TBS_AUTOTICKS the first and the last position only.
        setTickInterval((style_ & TBS_AUTOTICKS) ? std::max(state.TicFrequency(), 1)
                                                 : std::max(state.Max() - state.Min(), 1));
    }
    showing_ = false;
}

void SliderWidget::Moved(int value) {
    if (showing_) {
        return;
    }
    const int action = std::exchange(action_, SliderNoAction);
    if (isSliderDown()) {
        peer_.SliderMoved(TB_THUMBTRACK, value);
    } else if (const std::optional<UINT> code = CodeOf(action)) {
        peer_.SliderMoved(*code, value);  // the end of the track comes with the release
    } else {
        // The wheel, or assistive technology: a move that ends as it begins.
        peer_.SliderMoved(TB_THUMBPOSITION, value);
        peer_.SliderReleased();
    }
}

void SliderWidget::keyPressEvent(QKeyEvent* event) {
    const UINT vk = VirtualKeyOf(event->key());
    if (vk == 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);  // not a slider's: the parent's
        return;
    }
    heldKey_ = vk;
    peer_.SliderKey(vk);
    event->accept();
}

void SliderWidget::keyReleaseEvent(QKeyEvent* event) {
    const UINT vk = VirtualKeyOf(event->key());
    if (vk == 0 || vk != heldKey_ || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    heldKey_ = 0;
    peer_.SliderReleased();
    event->accept();
}

void SliderWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QSlider::mousePressEvent(event);
}

void SliderWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool dragged = isSliderDown();
    QSlider::mouseReleaseEvent(event);
    // A drag ends with the release of the handle (sliderReleased); a page
    // step here.
    if (std::exchange(pressed_, false) && !dragged && event->button() == Qt::LeftButton) {
        peer_.SliderReleased();
    }
}

}  // namespace platform::qt
