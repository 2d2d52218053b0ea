#include "platform/web/page_bridge.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "platform/core/utf8.h"

// clang-format off
EM_JS(int, tarvelo_next_event, (int* out), {
    var e = TarveloPage.nextEvent();
    if (e === null) return 0;
    for (var i = 0; i < 6; ++i) HEAP32[(out >> 2) + i] = e[i] | 0;
    return 1;
});
EM_ASYNC_JS(void, tarvelo_wait_for_input, (double timeoutMs), {
    await TarveloPage.wait(timeoutMs);
});
EM_JS(void, tarvelo_create_dialog, (int win, int owner, const char* caption, int w, int h), {
    TarveloPage.createDialog(win, owner, UTF8ToString(caption), w, h);
});
EM_JS(void, tarvelo_destroy_dialog, (int win), { TarveloPage.destroy(win); });
EM_JS(void, tarvelo_add_menu_popup, (int win, const char* text), {
    TarveloPage.addMenuPopup(win, UTF8ToString(text));
});
EM_JS(void, tarvelo_add_menu_item, (int win, const char* text, int id, int separator,
                                    int checked), {
    TarveloPage.addMenuItem(win, UTF8ToString(text), id, separator !== 0, checked !== 0);
});
EM_JS(void, tarvelo_set_menu_check, (int win, int id, int checked), {
    TarveloPage.setMenuCheck(win, id, checked !== 0);
});
EM_JS(void, tarvelo_set_menu_radio, (int win, const int* ids, int count, int checked), {
    TarveloPage.setMenuRadio(win, Array.from(HEAP32.subarray(ids >> 2, (ids >> 2) + count)),
                             checked);
});
EM_JS(void, tarvelo_add_control, (int win, int index, int kind, const char* text, int x, int y,
                                  int w, int h, int tabStop, int visible), {
    TarveloPage.addControl(win, index, kind, UTF8ToString(text), x, y, w, h, tabStop !== 0,
                           visible !== 0);
});
EM_JS(void, tarvelo_set_label, (int win, int label, int control), {
    TarveloPage.setLabel(win, label, control);
});
EM_JS(void, tarvelo_set_picture, (int win, int index, const void* pixels, int w, int h), {
    TarveloPage.setPicture(win, index, pixels, w, h);
});
EM_JS(void, tarvelo_set_text, (int win, int index, const char* text), {
    TarveloPage.setText(win, index, UTF8ToString(text));
});
EM_JS(int, tarvelo_text_length, (int win, int index), {
    return lengthBytesUTF8(TarveloPage.getText(win, index));
});
EM_JS(void, tarvelo_copy_text, (int win, int index, char* out, int size), {
    stringToUTF8(TarveloPage.getText(win, index), out, size);
});
EM_JS(void, tarvelo_select_text, (int win, int index, int anchor, int caret), {
    TarveloPage.select(win, index, anchor, caret);
});
EM_JS(void, tarvelo_text_selection, (int win, int index, int* out), {
    var ends = TarveloPage.selection(win, index);
    HEAP32[out >> 2] = ends[0] | 0;
    HEAP32[(out >> 2) + 1] = ends[1] | 0;
});
EM_JS(void, tarvelo_set_enabled, (int win, int index, int enabled), {
    TarveloPage.setEnabled(win, index, enabled !== 0);
});
EM_JS(void, tarvelo_show, (int win, int index, int visible), {
    TarveloPage.show(win, index, visible !== 0);
});
EM_JS(void, tarvelo_focus, (int win, int index), { TarveloPage.focus(win, index); });
EM_JS(int, tarvelo_has_focus, (int win, int index), {
    return TarveloPage.hasFocus(win, index) ? 1 : 0;
});
EM_JS(void, tarvelo_set_alert, (int win), { TarveloPage.setAlert(win); });
EM_JS(void, tarvelo_set_drawn_region, (int win, int id, int left, int top, int right, int bottom,
                                       const char* name, const char* description), {
    TarveloPage.setDrawnRegion(win, id, left, top, right, bottom, UTF8ToString(name),
                               UTF8ToString(description));
});
EM_JS(void, tarvelo_present, (int win, const void* pixels, int w, int h, const void* rects,
                              int count), {
    TarveloPage.present(win, pixels, w, h, rects, count);
});
EM_JS(void, tarvelo_show_slider, (int win, int index, int min, int max, int pos, int tick), {
    TarveloInputs.showSlider(win, index, min, max, pos, tick);
});
EM_JS(void, tarvelo_cut_items, (int win, int index, int first), {
    TarveloInputs.cutItems(win, index, first);
});
EM_JS(void, tarvelo_add_item, (int win, int index, const char* text), {
    TarveloInputs.addItem(win, index, UTF8ToString(text));
});
EM_JS(void, tarvelo_show_selection, (int win, int index, int selection), {
    TarveloInputs.showSelection(win, index, selection);
});
EM_JS(void, tarvelo_describe_area, (int win, int index, const char* name, const char* text), {
    TarveloInputs.describeArea(win, index, UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, tarvelo_capture_mouse, (int win, int capture), {
    TarveloInputs.captureMouse(win, capture !== 0);
});
EM_JS(int, tarvelo_measure_text, (const char* text), {
    return TarveloPage.measureText(UTF8ToString(text));
});
EM_JS(int, tarvelo_open_help, (const char* name), {
    return TarveloPage.openHelp(UTF8ToString(name)) ? 1 : 0;
});
EM_JS(void, tarvelo_announce, (const char* text), { TarveloPage.announce(UTF8ToString(text)); });
EM_JS(void, tarvelo_program_ended, (), { TarveloPage.ended(); });
// Asked before the page layer may be there: an application object with
// static storage names itself after its program.
EM_JS(int, tarvelo_program_name_length, (), {
    return lengthBytesUTF8(Module['tarveloProgram'] || 'tarvelo');
});
EM_JS(void, tarvelo_copy_program_name, (char* out, int size), {
    stringToUTF8(Module['tarveloProgram'] || 'tarvelo', out, size);
});
EM_JS(int, tarvelo_fragment_length, (), {
    return lengthBytesUTF8(TarveloPage.addressFragment());
});
EM_JS(void, tarvelo_copy_fragment, (char* out, int size), {
    stringToUTF8(TarveloPage.addressFragment(), out, size);
});
EM_JS(int, tarvelo_set_fragment, (const char* fragment), {
    return TarveloPage.setAddressFragment(UTF8ToString(fragment)) ? 1 : 0;
});
// clang-format on

namespace platform::web {
namespace {

// A text as the page's functions take it: terminated by a zero.
std::string Terminated(std::string_view text) {
    return std::string(text);
}

}  // namespace

namespace page {

std::optional<PageEvent> NextEvent() {
    int e[6];
    if (tarvelo_next_event(e) == 0) {
        return std::nullopt;
    }
    return PageEvent{static_cast<PageEventKind>(e[0]), e[1], e[2], e[3], e[4], e[5]};
}

void WaitForInput(std::optional<std::int64_t> timeoutMs) {
    tarvelo_wait_for_input(timeoutMs ? static_cast<double>(*timeoutMs) : -1.0);
}

void CreateDialog(int window, int owner, std::string_view caption, int width, int height) {
    tarvelo_create_dialog(window, owner, Terminated(caption).c_str(), width, height);
}

void DestroyDialog(int window) {
    tarvelo_destroy_dialog(window);
}

void AddMenuPopup(int window, std::string_view text) {
    tarvelo_add_menu_popup(window, Terminated(text).c_str());
}

void AddMenuItem(int window, std::string_view text, UINT id, bool separator, bool checked) {
    tarvelo_add_menu_item(window, Terminated(text).c_str(), static_cast<int>(id), separator ? 1 : 0,
                          checked ? 1 : 0);
}

void SetMenuCheck(int window, UINT id, bool checked) {
    tarvelo_set_menu_check(window, static_cast<int>(id), checked ? 1 : 0);
}

void SetMenuRadio(int window, const std::vector<UINT>& group, UINT checked) {
    const std::vector<int> ids(group.begin(), group.end());
    tarvelo_set_menu_radio(window, ids.data(), static_cast<int>(ids.size()),
                           static_cast<int>(checked));
}

void AddControl(int window, int index, ControlKind kind, std::string_view text, const RECT& rect,
                bool tabStop, bool visible) {
    tarvelo_add_control(window, index, static_cast<int>(kind), Terminated(text).c_str(), rect.left,
                        rect.top, rect.right - rect.left, rect.bottom - rect.top, tabStop ? 1 : 0,
                        visible ? 1 : 0);
}

void SetLabel(int window, int labelIndex, int controlIndex) {
    tarvelo_set_label(window, labelIndex, controlIndex);
}

void SetPicture(int window, int index, const std::uint32_t* rgba, int width, int height) {
    tarvelo_set_picture(window, index, rgba, width, height);
}

void SetText(int window, int index, std::string_view text) {
    tarvelo_set_text(window, index, Terminated(text).c_str());
}

std::string Text(int window, int index) {
    const int length = tarvelo_text_length(window, index);
    std::string utf8(static_cast<std::size_t>(length) + 1, '\0');
    tarvelo_copy_text(window, index, utf8.data(), length + 1);
    utf8.resize(static_cast<std::size_t>(length));
    return ToWellFormedUtf8(utf8);
}

void SelectText(int window, int index, int anchor, int caret) {
    tarvelo_select_text(window, index, anchor, caret);
}

std::pair<int, int> TextSelection(int window, int index) {
    int ends[2] = {0, 0};
    tarvelo_text_selection(window, index, ends);
    return {ends[0], ends[1]};
}

void SetEnabled(int window, int index, bool enabled) {
    tarvelo_set_enabled(window, index, enabled ? 1 : 0);
}

void Show(int window, int index, bool visible) {
    tarvelo_show(window, index, visible ? 1 : 0);
}

void Focus(int window, int index) {
    tarvelo_focus(window, index);
}

bool HasFocus(int window, int index) {
    return tarvelo_has_focus(window, index) != 0;
}

void SetAlert(int window) {
    tarvelo_set_alert(window);
}

void SetDrawnRegion(int window, int id, const RECT& rect, std::string_view name,
                    std::string_view description) {
    tarvelo_set_drawn_region(window, id, rect.left, rect.top, rect.right, rect.bottom,
                             Terminated(name).c_str(), Terminated(description).c_str());
}

void Present(int window, const std::uint32_t* rgba, int width, int height,
             const std::vector<RECT>& rects) {
    static_assert(sizeof(RECT) == 4 * sizeof(std::int32_t));
    tarvelo_present(window, rgba, width, height, rects.data(), static_cast<int>(rects.size()));
}

void ShowSlider(int window, int index, int min, int max, int pos, int tickStep) {
    tarvelo_show_slider(window, index, min, max, pos, tickStep);
}

void ShowListItems(int window, int index, int first, const std::vector<std::string>& items,
                   int selection) {
    tarvelo_cut_items(window, index, first);
    for (const std::string& item : items) {
        tarvelo_add_item(window, index, item.c_str());
    }
    tarvelo_show_selection(window, index, selection);
}

void ShowListSelection(int window, int index, int selection) {
    tarvelo_show_selection(window, index, selection);
}

void DescribeDrawnArea(int window, int index, std::string_view name, std::string_view description) {
    tarvelo_describe_area(window, index, Terminated(name).c_str(), Terminated(description).c_str());
}

void CaptureMouse(int window, bool capture) {
    tarvelo_capture_mouse(window, capture ? 1 : 0);
}

int MeasureText(std::string_view text) {
    return tarvelo_measure_text(Terminated(text).c_str());
}

bool OpenHelp(std::string_view name) {
    return tarvelo_open_help(Terminated(name).c_str()) != 0;
}

void Announce(std::string_view text) {
    tarvelo_announce(Terminated(text).c_str());
}

void ProgramEnded() {
    tarvelo_program_ended();
}

std::string ProgramName() {
    const int length = tarvelo_program_name_length();
    std::string utf8(static_cast<std::size_t>(length) + 1, '\0');
    tarvelo_copy_program_name(utf8.data(), length + 1);
    utf8.resize(static_cast<std::size_t>(length));
    return utf8;
}

std::string AddressFragment() {
    const int length = tarvelo_fragment_length();
    std::string utf8(static_cast<std::size_t>(length) + 1, '\0');
    tarvelo_copy_fragment(utf8.data(), length + 1);
    utf8.resize(static_cast<std::size_t>(length));
    return ToWellFormedUtf8(utf8);
}

bool SetAddressFragment(std::string_view fragment) {
    return tarvelo_set_fragment(Terminated(fragment).c_str()) != 0;
}

}  // namespace page
}  // namespace platform::web
