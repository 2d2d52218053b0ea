# shellcheck shell=bash
# The buses over which assistive technology talks to the program, added to a
# private X session (x_session.sh): a D-Bus session bus that starts no service
# of its own, and the accessibility bus with its registry, as a desktop runs
# them for its screen reader. Sourced after x_session.sh, after `set -euo
# pipefail`; a11y_session_start runs after x_session_start. What it starts
# goes into pids, so the session's trap ends it, also on failure: the
# accessibility bus launcher takes its bus daemon with it, and the registry
# ends with the bus it serves.

a11y_bus_launcher=/usr/libexec/at-spi-bus-launcher

a11y_session_start() {
    local tool
    for tool in dbus-daemon dbus-send "$a11y_bus_launcher"; do
        command -v "$tool" >/dev/null || {
            echo "$x_session_name: $tool is missing; scripts/deps.sh --test installs it" >&2
            exit 1
        }
    done
    unset AT_SPI_BUS_ADDRESS

    # Activation is left out: nothing starts on this bus but what is started
    # here, and so nothing outlives the test.
    cat >"$work/session-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$work/session-bus.conf" --nofork --nopidfile --print-address=3 \
        3>"$work/session-bus" 2>"$work/session-bus.log" &
    pids+=($!)
    poll 10 a11y_session_bus_ready || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session-bus")
    export DBUS_SESSION_BUS_ADDRESS

    # The launcher keeps whether assistive technology is on in GSettings:
    # here in its memory, as the private bus starts no settings service.
    GSETTINGS_BACKEND=memory "$a11y_bus_launcher" --launch-immediately \
        >"$work/at-spi-bus.log" 2>&1 &
    pids+=($!)
    poll 10 a11y_bus_ready || fail "the accessibility bus did not start"
    # What a desktop does when the user turns assistive technology on.
    dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null
    [[ $(dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus \
        org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled) == *true ]] ||
        fail "assistive technology could not be turned on"
}

a11y_session_bus_ready() {
    kill -0 "${pids[-1]}" 2>/dev/null || fail "the session bus ended"
    [[ -s $work/session-bus ]]
}

a11y_bus_ready() {
    kill -0 "${pids[-1]}" 2>/dev/null || fail "the accessibility bus launcher ended"
    dbus-send --session --dest=org.a11y.Bus --print-reply=literal /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1
}
