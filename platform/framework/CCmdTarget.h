// The root of everything that receives messages: windows and the application.
#pragma once

#include "platform/framework/message_map.h"

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Offers command `nID` with notification `nCode` to this object's map
    // chain; TRUE when a handler took it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode);

    // Whether the map chain has a handler of notification `nCode` from any
    // control.
    bool HandlesNotification(WORD nCode) const;

    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const { return GetThisMessageMap(); }

protected:
    // Runs the first entry of the map chain that matches the message; returns
    // whether there was one, and its result in `result`.
    bool DispatchToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
};
