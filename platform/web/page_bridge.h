// The one place where the framework calls the page (page/page_layer.js).
// Texts cross as UTF-8, as they come to the backend.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/framework/win_types.h"

namespace platform::web {

// What the user did, queued by the page; the kinds from Slider on are the
// controls' of page/page_inputs.js.
enum class PageEventKind {
    Click = 1,
    Menu = 2,
    Enter = 3,
    Escape = 4,
    Help = 5,
    Close = 6,
    Slider = 7,  // a: what (SliderAction), b: the key's code or the value
    List = 8,    // a: the item chosen
    Change = 9,  // an edit box's text changed
    Focus = 10,  // a drawn area's focus; a: 1 taken, 0 lost
    Key = 11,    // on a drawn area; a: the key's code, b: 1 down, 0 up, c: 1 a repeat
    Mouse = 12,  // id: the message; a, b: client pixels; c: MK_ flags, kMouseOver
};

enum class SliderAction { Key = 0, KeyUp = 1, Drag = 2, DragEnd = 3, Set = 4 };

// With a mouse event's flags: the mouse is over the client area's surface.
inline constexpr int kMouseOver = 0x10000;

struct PageEvent {
    PageEventKind kind;
    int window;
    int id;  // the control's index, the command of a menu item, a mouse message
    int a = 0, b = 0, c = 0;
};

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    Edit,
    Label,
    Readout,
    Picture,
    Slider,
    List,
    DrawnArea
};

namespace page {

std::optional<PageEvent> NextEvent();
// Sleeps on the browser's event loop until input comes or `timeoutMs` has
// passed (no value: until input comes).
void WaitForInput(std::optional<std::int64_t> timeoutMs);

void CreateDialog(int window, int owner, std::string_view caption, int width, int height);
void DestroyDialog(int window);
void AddMenuPopup(int window, std::string_view text);
void AddMenuItem(int window, std::string_view text, UINT id, bool separator, bool checked);
// The menu item of command `id` checked or not (a check box item, or a radio
// item that keeps its bullet); the items `group` one group of radio items,
// `checked` the one with the bullet.
void SetMenuCheck(int window, UINT id, bool checked);
void SetMenuRadio(int window, const std::vector<UINT>& group, UINT checked);
void AddControl(int window, int index, ControlKind kind, std::string_view text, const RECT& rect,
                bool tabStop, bool visible);
void SetLabel(int window, int labelIndex, int controlIndex);
void SetPicture(int window, int index, const std::uint32_t* rgba, int width, int height);

// index -1 stands for the dialog itself.
void SetText(int window, int index, std::string_view text);
std::string Text(int window, int index);
// An edit box's selection in UTF-16 units: its anchor and its caret.
void SelectText(int window, int index, int anchor, int caret);
std::pair<int, int> TextSelection(int window, int index);
void SetEnabled(int window, int index, bool enabled);
void Show(int window, int index, bool visible);
void Focus(int window, int index);
bool HasFocus(int window, int index);
void SetAlert(int window);
void SetDrawnRegion(int window, int id, const RECT& rect, std::string_view name,
                    std::string_view description);

// The controls of page/page_inputs.js. tickStep: a tick mark every so many
// positions from the minimum, 0 for none.
void ShowSlider(int window, int index, int min, int max, int pos, int tickStep);
// The list's items from `first` on are `items`; `selection` is chosen.
void ShowListItems(int window, int index, int first, const std::vector<std::string>& items,
                   int selection);
void ShowListSelection(int window, int index, int selection);
void DescribeDrawnArea(int window, int index, std::string_view name, std::string_view description);
void CaptureMouse(int window, bool capture);

// Puts `rects` of the RGBA image `rgba` (width x height) on the dialog's canvas.
void Present(int window, const std::uint32_t* rgba, int width, int height,
             const std::vector<RECT>& rects);

int MeasureText(std::string_view text);
// Opens the file `name` beside the page in a new tab; false when the browser
// opened none (its pop-up blocker may stop it).
bool OpenHelp(std::string_view name);
void Announce(std::string_view text);
void ProgramEnded();
// The program's name as its page gives it (the site serves <name>.js and
// <name>.html beside the page).
std::string ProgramName();
// The page address's fragment without "#"; a new one in its place, with no
// step added to the page's history (false where the browser would not).
std::string AddressFragment();
bool SetAddressFragment(std::string_view fragment);

}  // namespace page
}  // namespace platform::web
