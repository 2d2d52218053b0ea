# shellcheck shell=bash
# A recorder as the Wine prefix's viewer for .html files, for the tests of
# F1: sourced after x_session.sh and wine_prefix.sh, with the prefix started.
#
#   html_viewer_install <file>   the viewer copies the page it is handed to
#                                <file> (a path on this machine); run before
#                                the program starts, as it waits for the
#                                prefix's programs to end
#   html_viewer_ended            (poll it) the viewer has ended and its
#                                console window has gone
#
# The viewer is a console program: Wine shows its console as a window of its
# own (conhost.exe) for a moment as the copy ends, near the top left of the
# screen and over the dialog's close box, and openbox gives it the focus, as
# a browser would take it. A click meant for the close box that comes then
# lands on the console (openbox's focus log showed it so in every failing
# run), and the dialog never hears of it. So a click after F1 waits until
# the viewer has ended, after which nothing of it can come back, until its
# window is gone, and (click_close_box) until openbox has given the dialog
# the focus again. Keys after the viewer are still not sure to reach the
# dialog: Wine need not give its own foreground back to it (Escape was lost
# in 1 run of 10 after this wait), so a test ends the program by its close
# box, which needs no foreground.

html_viewer_install() {
    local recorded
    recorded=$(winepath -w "$1" 2>/dev/null)
    wine reg add 'HKCR\.html' /ve /d tarvelo.testpage /f >/dev/null 2>&1
    wine reg add 'HKCR\tarvelo.testpage\shell\open\command' /ve \
        /d "C:\\windows\\system32\\cmd.exe /c copy \"%1\" \"$recorded\"" /f >/dev/null 2>&1
    wine_prefix_wait "the viewer for .html files set"
}

html_viewer_window_shown() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        [[ $(xprop -id "$id" WM_CLASS 2>/dev/null) == *'"conhost.exe"'* ]] && return 0
    done
    return 1
}

html_viewer_ended() {
    program_alive && ! wine_prefix_processes | grep -q 'cmd\.exe\|conhost\.exe' &&
        ! html_viewer_window_shown
}
