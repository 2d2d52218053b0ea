#include "platform/qt/framework_session.h"

#include <QApplication>

#include "platform/core/message_pump.h"
#include "platform/qt/accessible_factory.h"
#include "platform/qt/classic_look.h"
#include "platform/qt/display_connection.h"

namespace platform::qt {

FrameworkSession::FrameworkSession(const Clock* clock) {
    InstallFontSubstitutes();
    QApplication::setFont(DefaultDialogFont());
    InstallAccessibleFactory();
    qApp->installEventFilter(&keyboard_);
    RaiseLocalXSendBuffer();
    MessagePump& pump = MessagePump::Instance();
    pump.SetEventSource(&events_);
    pump.SetClock(clock != nullptr ? clock : &steady_);
}

FrameworkSession::~FrameworkSession() {
    MessagePump& pump = MessagePump::Instance();
    pump.SetEventSource(nullptr);
    pump.SetClock(nullptr);
    qApp->removeEventFilter(&keyboard_);
}

}  // namespace platform::qt
