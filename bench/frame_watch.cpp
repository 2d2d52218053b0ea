// Sees from the X server when something draws on the screen, so that the
// running program can be measured from outside: it asks the server's DAMAGE
// extension for every area drawn on the root window (drawing into any window
// on the screen draws there) and prints each, stamped when it arrived:
//
//   ready <seconds since the epoch>
//   <seconds since the epoch> <x> <y> <width> <height>
//
// in root window coordinates, one line per area, until the server goes away
// or the watcher is ended. measure_program.sh takes the first area inside a
// program's window as its first frame.
//
//   tarvelo_frame_watch   (on $DISPLAY)
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Seconds since the epoch, to the microsecond, as bash's EPOCHREALTIME.
void PrintNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    std::printf("%lld.%06lld", static_cast<long long>(us / 1000000),
                static_cast<long long>(us % 1000000));
}

int Fail(const char* message) {
    std::fprintf(stderr, "frame_watch: %s\n", message);
    return 1;
}

}  // namespace

int main() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        return Fail("cannot connect to the X server");
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        return Fail("the X server has no DAMAGE extension");
    }
    // The extension answers only clients that told it their version.
    std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&std::free)> version(
        xcb_damage_query_version_reply(
            connection,
            xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION,
                                     XCB_DAMAGE_MINOR_VERSION),
            nullptr),
        &std::free);
    if (!version) {
        return Fail("the DAMAGE extension did not answer");
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return Fail("no such screen");
    }
    const xcb_damage_damage_t watch = xcb_generate_id(connection);
    // Raw rectangles: one event per area drawn, with nothing to acknowledge.
    const xcb_void_cookie_t created = xcb_damage_create_checked(
        connection, watch, screens.data->root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
            xcb_request_check(connection, created), &std::free);
        error) {
        return Fail("cannot watch the root window");
    }
    std::printf("ready ");
    PrintNow();
    std::printf("\n");
    std::fflush(stdout);

    const std::uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) == damageNotify) {
            const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            PrintNow();
            std::printf(" %d %d %d %d\n", notify->area.x, notify->area.y, notify->area.width,
                        notify->area.height);
            std::fflush(stdout);
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
