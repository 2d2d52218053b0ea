#include "platform/qt/event_source.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <chrono>
#include <utility>

namespace platform::qt {

EventSource::EventSource() {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    // Every event loop of the thread, whoever runs it (QMenu::exec, a drag,
    // a native dialog), tells its dispatcher before it blocks: there the pump
    // delivers the timer and paint messages that fall due meanwhile.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &wake_, [this] { LoopAboutToWait(); });
}

void EventSource::ProcessPending() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EventSource::WaitForEvents(std::optional<std::int64_t> timeoutMs) {
    // A loop that Qt starts while this one waits runs a level deeper.
    const int outerLevel = std::exchange(ownWaitLevel_, QThread::currentThread()->loopLevel());
    if (timeoutMs) {
        wake_.start(std::chrono::milliseconds(*timeoutMs));
    }
    // Sleeps until something happens: no CPU is used while nothing runs.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    wake_.stop();
    ownWaitLevel_ = outerLevel;
}

void EventSource::LoopAboutToWait() {
    if (!serve_ || QThread::currentThread()->loopLevel() == ownWaitLevel_) {
        return;
    }
    const NestedRound round = serve_();
    if (round.delivered) {
        // Round the loop once more: its events come before the next message.
        QAbstractEventDispatcher::instance()->wakeUp();
    } else if (round.waitMs) {
        wake_.start(std::chrono::milliseconds(*round.waitMs));
    }
}

}  // namespace platform::qt
