#include "platform/core/control_messages.h"

#include <algorithm>
#include <cstdint>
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

// A position of the program's within the text, and off the second half of a
// surrogate pair: -1 (or any other below 0) and beyond the end mean the end.
int EditPosition(const std::u16string& text, WPARAM wParam) {
    const auto position = static_cast<std::intptr_t>(static_cast<LPARAM>(wParam));
    const int length = static_cast<int>(text.size());
    if (position < 0 || position > length) {
        return length;
    }
    int at = static_cast<int>(position);
    if (at > 0 && at < length && text[at] >= 0xDC00 && text[at] <= 0xDFFF &&
        text[at - 1] >= 0xD800 && text[at - 1] <= 0xDBFF) {
        --at;
    }
    return at;
}

std::optional<LRESULT> EditMessage(ControlPeer& edit, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case EM_GETSEL: {
            const ControlPeer::EditSelection selection = edit.Selection();
            const auto start = static_cast<DWORD>(std::min(selection.anchor, selection.caret));
            const auto end = static_cast<DWORD>(std::max(selection.anchor, selection.caret));
            if (wParam != 0) {
                *reinterpret_cast<DWORD*>(wParam) = start;
            }
            if (lParam != 0) {
                *reinterpret_cast<DWORD*>(lParam) = end;
            }
            return static_cast<LRESULT>(
                MAKELPARAM(static_cast<WORD>(std::min<DWORD>(start, 0xFFFF)),
                           static_cast<WORD>(std::min<DWORD>(end, 0xFFFF))));
        }
        case EM_SETSEL: {
            if (static_cast<std::intptr_t>(wParam) == -1) {
                // Nothing selected, the caret where it is.
                const int caret = edit.Selection().caret;
                edit.Select({caret, caret});
                return TRUE;
            }
            const std::u16string text = Utf8ToUtf16(edit.Text());
            edit.Select(
                {EditPosition(text, wParam), EditPosition(text, static_cast<WPARAM>(lParam))});
            return TRUE;
        }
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
        case ControlClass::Edit:
            return EditMessage(control, message, wParam, lParam);
        default:
            return std::nullopt;
    }
}

}  // namespace platform
