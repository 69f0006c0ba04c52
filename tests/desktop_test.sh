#!/usr/bin/env bash
# Checks the windows where a person sees them: under a real X server with a real window manager
# (openbox), reading what the window manager reads (xprop, xwininfo) and typing and clicking
# with xdotool. Both windows must show no title and stand centred on the screen frame included,
# as must a message box; with no window manager the main window's client area must be centred.
# Every check is reported and all failures are listed at the end.
#   tests/desktop_test.sh BUILD_DIR      (the run folder is BUILD_DIR/bin)
set -euo pipefail
bin=$(cd "$1/bin" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
screen_w=1280 screen_h=1024

for tool in Xvfb openbox xprop xwininfo xdotool; do
    command -v $tool >/dev/null || { echo "no $tool (scripts/setup.sh installs it)"; exit 1; }
done

server="" wm="" viewer=""
stop_all() {
    local pid
    for pid in $viewer $wm $server; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    server="" wm="" viewer=""
}
work=$(mktemp -d)
trap 'stop_all; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

mkdir "$work/run"
for file in Zodra Zodra.dat krug.bmp koto.bmp kotz.bmp; do
    cp "$bin/$file" "$work/run/" 2>/dev/null || { echo "$file is missing from $bin"; exit 1; }
done

# Nothing may hang: every wait gives up after 20 s, all of them after 100 s.
source "$here/checks.sh" 20 100

die() {
    echo "$1"
    exit 1
}

start_server() {
    local n
    for n in $(seq 90 199); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        # -noreset: otherwise the server resets when the probing xprop leaves, and a viewer
        # connecting at that moment is turned away.
        Xvfb ":$n" -screen 0 ${screen_w}x${screen_h}x24 -nolisten tcp -noreset \
            >"$work/xvfb.log" 2>&1 &
        server=$!
        export DISPLAY=:$n
        for _ in $(seq 50); do
            # Another program may have taken the number meanwhile: then this server quits.
            kill -0 "$server" 2>/dev/null || break
            xprop -root >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        server=""
    done
    die "no Xvfb could be started on :90..:199: $(cat "$work/xvfb.log")"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_wm() {
    # Its own configuration folder, so that a user's openbox settings cannot change the frame.
    XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    poll wm_running || die "openbox did not take over the screen: $(cat "$work/openbox.log")"
}

start_viewer() {
    # The program reads its data file and pictures from the current folder.
    (cd "$work/run" && QT_QPA_PLATFORM=xcb exec ./Zodra) >"$work/zodra.log" 2>&1 &
    viewer=$!
}

# "X Y W H": the client area's absolute position and size.
geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF } /^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 }
        END { if (h != "") print x, y, w, h }'
}

# "LEFT RIGHT TOP BOTTOM", or nothing while the window manager has not framed the window.
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,; }

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

zodra_windows() { xdotool search --onlyvisible --class Zodra 2>/dev/null || true; }

# The windows are told apart by their client size.
find_window() {
    local id w h
    for id in $(zodra_windows); do
        read -r _ _ w h _ <<<"$(geometry "$id") 0 0 0 0"
        [ "$w $h" = "$1 $2" ] && { echo "$id"; return 0; }
    done
    return 1
}

# A message box is the program's one visible window besides the main window.
find_box() {
    local id
    for id in $(zodra_windows); do
        [ "$id" != "$main" ] && { echo "$id"; return 0; }
    done
    return 1
}

box_gone() { ! find_box >/dev/null; }

# What a person would see instead, for the failure messages.
seen_windows() {
    local id seen=""
    for id in $(zodra_windows); do
        seen+="$(geometry "$id" | awk '{ print $3 " x " $4 }') "
        seen+="$(xprop -id "$id" _NET_WM_NAME | sed 's/.* = //'); "
    done
    echo -n "visible Zodra windows: ${seen:-none}"
    kill -0 "$viewer" 2>/dev/null \
        || echo -n "; Zodra has exited, saying: $(tail -n 5 "$work/zodra.log")"
}

# The program may move its window again once it learns the size of its frame, so a measurement
# counts only when it has held for 300 ms and has as many numbers as asked for (8 with a frame).
steady() {
    local first now
    first="$(geometry "$1") $(frame_extents "$1")"
    [ "$(wc -w <<<"$first")" -eq "$2" ] || return 1
    for _ in 1 2 3; do
        sleep 0.1
        now="$(geometry "$1") $(frame_extents "$1")"
        [ "$now" = "$first" ] || return 1
    done
    echo "$first"
}

check_no_title() {
    local names
    names=$(xprop -id "$2" _NET_WM_NAME WM_NAME | paste -sd ';')
    if grep -qE '= ".+"' <<<"$names"; then
        fail "$1: no title for the window manager; expected empty names, saw: $names"
    else
        pass "$1: no title for the window manager"
    fi
}

check_centred() {
    local name=$1 x=$2 y=$3 w=$4 h=$5
    local want_x=$(((screen_w - w) / 2)) want_y=$(((screen_h - h) / 2))
    if ((x - want_x <= 1 && want_x - x <= 1 && y - want_y <= 1 && want_y - y <= 1)); then
        pass "$name"
    else
        fail "$name; expected the $w x $h rectangle at ($want_x, $want_y), saw it at ($x, $y)"
    fi
}

# A person sees the frame the window manager draws, so the frame is what must be centred.
check_frame_centred() {
    local measured last x y w h left right top bottom
    if ! measured=$(poll steady "$2" 8); then
        last="$(geometry "$2") / $(frame_extents "$2")"
        fail "$1: frame centred; position and _NET_FRAME_EXTENTS never held still (last: $last)"
        return
    fi
    read -r x y w h left right top bottom <<<"$measured"
    local seen="client $w x $h at $x,$y, extents $left,$right,$top,$bottom"
    check_centred "$1: frame centred on the screen ($seen)" \
        $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# Under a window manager, as on a person's desktop.
start_server
start_wm
start_viewer
if main=$(poll find_window 446 567); then
    check_no_title "main window" "$main"
    # A taskbar groups the windows under the menu entry whose StartupWMClass is their class.
    class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
    entry_class=$(sed -n 's/^StartupWMClass=//p' "$source/packaging/zodra.desktop.in")
    if [ -n "$class" ] && [ "$class" = "$entry_class" ]; then
        pass "main window: its class $class is the desktop entry's StartupWMClass"
    else
        fail "main window: its class is the desktop entry's StartupWMClass; expected" \
            "${entry_class:-(none)}, saw: ${class:-(none)}"
    fi
    check_frame_centred "main window" "$main"

    # Enter in the empty day field brings up a box that says the date is wrong.
    xdotool mousemove --window "$main" 108 447 click 1
    poll is_active "$main" || fail "main window: becomes the active window on a click"
    xdotool key Return
    if box=$(poll find_box); then
        pass "message box: opens for Enter in an empty day field"
        check_frame_centred "message box" "$box"
        poll is_active "$box" || fail "message box: becomes the active window"
        xdotool key Return
        poll box_gone || fail "message box: closes on Enter; $(seen_windows)"
    else
        fail "message box: opens for Enter in an empty day field; $(seen_windows)"
    fi

    # A date typed into the day field moves on to the month and year fields by itself; the
    # click also has the window manager focus the window, which it does in its own time.
    xdotool mousemove --window "$main" 108 447 click 1
    poll is_active "$main" || fail "main window: becomes the active window on a click"
    xdotool type --delay 50 15
    xdotool type --delay 50 08
    xdotool type --delay 50 1985
    xdotool mousemove --window "$main" 170 534 click 1
    if results=$(poll find_window 821 709); then
        pass "results window: opens for 15 08 1985"
        check_no_title "results window" "$results"
        check_frame_centred "results window" "$results"
    else
        fail "results window: opens for 15 08 1985; no 821 x 709 window appeared; $(seen_windows)"
    fi
else
    fail "main window: appears; no 446 x 567 window appeared; $(seen_windows)"
fi
stop_all

# With no window manager nothing moves the window but the program itself.
start_server
start_viewer
if main=$(poll find_window 446 567) && measured=$(poll steady "$main" 4); then
    read -r x y w h <<<"$measured"
    check_centred "no window manager: main window's client area centred on the screen" \
        "$x" "$y" "$w" "$h"

    # Nor does the window ever become the active one. From the keyboard alone, with the pointer
    # over the window: Tab to the day field, "1", Tab round the three fields back to it, then
    # the whole date. Only if Tab selected the "1", so that "15" replaced it, does the date go
    # through; otherwise the day reads "11" and the month "50".
    xdotool mousemove --window "$main" 220 300
    xdotool key Tab
    xdotool type 1
    xdotool key --delay 50 Tab Tab Tab
    xdotool type --delay 50 15081985
    xdotool mousemove --window "$main" 170 534 click 1
    if poll find_window 821 709 >/dev/null; then
        pass "no window manager: Tab selects the field it reaches, so typing replaces the text"
    else
        fail "no window manager: Tab selects the field it reaches; after \"1\", Tab x3 and\
 \"15081985\" no results window opened; $(seen_windows)"
    fi
else
    fail "no window manager: main window appears and holds still; $(seen_windows)"
fi

report "the windows have no title, they and the message box stand centred, with and without a" \
    "window manager;" \
    "the keyboard works without one"
