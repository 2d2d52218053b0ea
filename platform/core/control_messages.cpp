#include "platform/core/control_messages.h"

#include <cstring>
#include <string>

#include "platform/backend/control_peer.h"
#include "platform/core/utf8.h"
#include "platform/framework/win_controls.h"

namespace platform {
namespace {

std::optional<LRESULT> SliderMessage(ControlPeer& slider, UINT message, WPARAM wParam,
                                     LPARAM lParam) {
    SliderState state = slider.Slider();
    const int value = static_cast<int>(lParam);
    LRESULT result = 0;
    switch (message) {
        case TBM_GETPOS:
            return state.Pos();
        case TBM_GETRANGEMIN:
            return state.Min();
        case TBM_GETRANGEMAX:
            return state.Max();
        case TBM_GETLINESIZE:
            return state.LineSize();
        case TBM_GETPAGESIZE:
            return state.PageSize();
        case TBM_SETPOS:
            state.SetPos(value);
            break;
        case TBM_SETRANGE:
            // Two 16-bit unsigned numbers.
            state.SetRange(LOWORD(static_cast<std::uintptr_t>(lParam)),
                           HIWORD(static_cast<std::uintptr_t>(lParam)));
            break;
        case TBM_SETRANGEMIN:
            state.SetMin(value);
            break;
        case TBM_SETRANGEMAX:
            state.SetMax(value);
            break;
        case TBM_SETLINESIZE:
            result = state.LineSize();
            state.SetLineSize(value);
            break;
        case TBM_SETPAGESIZE:
            result = state.PageSize();
            state.SetPageSize(value);
            break;
        case TBM_SETTICFREQ:
            state.SetTicFrequency(static_cast<int>(wParam));
            break;
        default:
            return std::nullopt;
    }
    slider.SetSlider(state);
    return result;
}

std::optional<LRESULT> ListMessage(ControlPeer& list, UINT message, WPARAM wParam, LPARAM lParam) {
    const ItemList& items = list.List();
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    switch (message) {
        case CB_ADDSTRING: {
            const char* text = reinterpret_cast<const char*>(lParam);
            return list.AddListItem(Windows1252ToUtf8(text == nullptr ? "" : text));
        }
        case CB_RESETCONTENT:
            list.ClearList();
            return CB_OKAY;
        case CB_GETCOUNT:
            return items.Count();
        case CB_GETCURSEL:
            return items.Selection() < 0 ? CB_ERR : items.Selection();
        case CB_SETCURSEL:
            return list.SelectListItem(index) ? index : CB_ERR;
        case CB_GETLBTEXTLEN:
            // One Windows-1252 character for each character of the text.
            return items.Has(index) ? static_cast<LRESULT>(CountUtf8Characters(items.Item(index)))
                                    : CB_ERR;
        case CB_GETLBTEXT: {
            char* buffer = reinterpret_cast<char*>(lParam);
            if (!items.Has(index) || buffer == nullptr) {
                return CB_ERR;
            }
            const std::string text = Utf8ToWindows1252(items.Item(index));
            std::memcpy(buffer, text.c_str(), text.size() + 1);
            return static_cast<LRESULT>(text.size());
        }
        case CB_GETDROPPEDSTATE:
            return items.IsOpen() ? TRUE : FALSE;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<LRESULT> HandleControlMessage(ControlPeer& control, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    switch (control.Kind()) {
        case ControlClass::Trackbar:
            return SliderMessage(control, message, wParam, lParam);
        case ControlClass::ComboBox:
            return ListMessage(control, message, wParam, lParam);
        default:
            return std::nullopt;
    }
}

}  // namespace platform
