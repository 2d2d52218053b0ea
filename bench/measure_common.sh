# What the measuring scripts share, sourced after the session they start
# (x_session.sh or wayland_session.sh, for $work, $pids, poll, fail and
# program_alive): a session bus, the counters of a process and of its
# threads, and the first frame the X server reports inside a window.
# shellcheck shell=bash disable=SC2034,SC2154 # set and read by the scripts that source it

# A session bus, as a desktop has: without one, Qt's accessibility support
# would try to start a bus daemon at start-up.
session_bus_start() {
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
    pids+=($!)
    poll 10 session_bus_ready || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}
session_bus_ready() { [[ -s $work/bus ]]; }

ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) * 1000 }'; }

clock_ticks=$(getconf CLK_TCK)

# utime + stime of a whole process, all threads, in clock ticks.
cpu_ticks() {
    local stat fields
    stat=$(<"/proc/$1/stat")
    read -ra fields <<<"${stat##*) }" # the name may hold spaces and parentheses
    echo $((fields[11] + fields[12]))
}

# Per thread of $program_pid: "<tid> <ns on a CPU> <times switched out>"; each
# switch out is a wake-up afterwards.
thread_counters() {
    local task sched status line switches
    for task in /proc/"$program_pid"/task/*; do
        # A thread may end between the listing and the reading: skip it.
        { sched=$(<"$task/schedstat") && status=$(<"$task/status"); } 2>/dev/null || continue
        switches=0
        while read -r line; do
            [[ $line == *ctxt_switches:* ]] && switches=$((switches + ${line##*[[:space:]]}))
        done <<<"$status"
        echo "${task##*/} ${sched%% *} $switches"
    done
}

# "<x> <y> <width> <height>" of $window in root coordinates: the window's own
# area, inside the manager's frame.
window_geometry() {
    xwininfo -id "$window" | awk '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# The frame watcher (tarvelo_frame_watch) writes to $work/damage.log.
watcher_ready() { grep -q '^ready ' "$work/damage.log"; }

# Sets first_frame to the stamp of the first area drawn inside $window since
# $started.
first_frame=""
first_frame_seen() {
    program_alive
    local x y width height
    read -r x y width height < <(window_geometry)
    first_frame=$(awk -v after="$started" -v x="$x" -v y="$y" -v w="$width" -v h="$height" '
        $1 == "ready" || $1 + 0 < after + 0 { next }
        $2 < x + w && $2 + $4 > x && $3 < y + h && $3 + $5 > y { print $1; exit }
    ' "$work/damage.log")
    [[ -n $first_frame ]]
}
