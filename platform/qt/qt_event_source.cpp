#include "platform/qt/qt_event_source.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>

namespace platform::qt {

QtEventSource::QtEventSource() {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
}

void QtEventSource::ProcessPending() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventSource::WaitForEvents(std::optional<std::int64_t> timeoutMs) {
    if (timeoutMs) {
        wake_.start(std::chrono::milliseconds(*timeoutMs));
    }
    // Sleeps until something happens: no CPU is used while nothing runs.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wake_.stop();
}

std::int64_t SteadyClock::NowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace platform::qt
