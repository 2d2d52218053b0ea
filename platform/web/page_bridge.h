// The one place where the framework calls the page (page/page_layer.js).
// Texts cross as UTF-8, as they come to the backend.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/win_types.h"

namespace platform::web {

// What the user did, queued by the page.
enum class PageEventKind { Click = 1, Menu = 2, Enter = 3, Escape = 4, Help = 5, Close = 6 };

struct PageEvent {
    PageEventKind kind;
    int window;
    int id;  // the control's index for a click, the command for a menu item
};

enum class ControlKind { PushButton, DefaultPushButton, Edit, Label, Readout, Picture };

namespace page {

std::optional<PageEvent> NextEvent();
// Sleeps on the browser's event loop until input comes or `timeoutMs` has
// passed (no value: until input comes).
void WaitForInput(std::optional<std::int64_t> timeoutMs);

void CreateDialog(int window, int owner, std::string_view caption, int width, int height);
void DestroyDialog(int window);
void AddMenuPopup(int window, std::string_view text);
void AddMenuItem(int window, std::string_view text, UINT id, bool separator);
void AddControl(int window, int index, ControlKind kind, std::string_view text, const RECT& rect,
                bool tabStop, bool visible);
void SetLabel(int window, int labelIndex, int controlIndex);
void SetPicture(int window, int index, const std::uint32_t* rgba, int width, int height);

// index -1 stands for the dialog itself.
void SetText(int window, int index, std::string_view text);
std::string Text(int window, int index);
void SetEnabled(int window, int index, bool enabled);
void Show(int window, int index, bool visible);
void Focus(int window, int index);
bool HasFocus(int window, int index);
void SetAlert(int window);
void SetDrawnRegion(int window, int id, const RECT& rect, std::string_view name,
                    std::string_view description);

// Puts `rects` of the RGBA image `rgba` (width x height) on the dialog's canvas.
void Present(int window, const std::uint32_t* rgba, int width, int height,
             const std::vector<RECT>& rects);

int MeasureText(std::string_view text);
// Opens the file `name` beside the page in a new tab; false when the browser
// opened none (its pop-up blocker may stop it).
bool OpenHelp(std::string_view name);
void Announce(std::string_view text);
void ProgramEnded();

}  // namespace page
}  // namespace platform::web
