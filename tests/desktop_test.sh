#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the windows where a person sees them: under a real X server with a real window manager
# (openbox), reading what the window manager reads (xprop, xwininfo) and typing and clicking
# with xdotool. Both windows must show no title, neither in what the program gives the window
# manager nor in what openbox shows (_NET_WM_VISIBLE_NAME, where it puts "Unnamed Window" for an
# empty title), and stand centred on the screen frame included, as must a message box; with no
# window manager the main window's client area must be centred. A minimized results window
# comes back, restored and active, when the person clicks or types into the main window.
# From the keyboard alone, the reading is saved as a PDF through the save dialog, into a home
# folder of the test's own, and the PDF holds what zodra-read prints for the same date.
# Minimized or wholly covered, the viewer is hardly ever woken. Started through a link named
# zodra, its windows keep the class the desktop entry names. On GNOME's Wayland session, where
# the viewer picks X11 for itself, the browser the site label opens through xdg-open does not
# inherit that choice.
# Every check is reported and all failures are listed at the end.
#   tests/desktop_test.sh BUILD_DIR SITE_URL      (the run folder is BUILD_DIR/bin; SITE_URL
#                                                  the address the site label opens)
set -euo pipefail
bin=$(cd "$1/bin" && pwd)
site_url=$2
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)
screen_w=1280 screen_h=1024
# A taskbar groups the windows under the menu entry whose StartupWMClass is their class.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$source/packaging/zodra.desktop.in")

for tool in Xvfb openbox xprop xwininfo xdotool python3; do
    command -v $tool >/dev/null || { echo "no $tool (scripts/setup.sh installs it)"; exit 1; }
done
command -v pdftotext >/dev/null \
    || { echo "no pdftotext (poppler-utils; scripts/setup.sh installs it)"; exit 1; }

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
[ -x "$bin/zodra-read" ] || { echo "zodra-read is missing from $bin"; exit 1; }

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
        # -fbdir: the screen's pixels, as a person would see them, are kept in an XWD file.
        mkdir -p "$work/fb"
        Xvfb ":$n" -screen 0 ${screen_w}x${screen_h}x24 -fbdir "$work/fb" -nolisten tcp -noreset \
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

# Arguments change the viewer's environment as env(1) takes them: -u NAME, then NAME=VALUE.
# It is started by the name in $start_as, Zodra unless that is set.
start_viewer() {
    # The program reads its data file and pictures from the current folder.
    (cd "$work/run" && QT_QPA_PLATFORM=xcb exec env "$@" "./${start_as:-Zodra}") \
        >"$work/zodra.log" 2>&1 &
    viewer=$!
}

stop_viewer() {
    kill "$viewer" 2>/dev/null || true
    wait "$viewer" 2>/dev/null || true
    viewer=""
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
iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }

find_save_dialog() { xdotool search --onlyvisible --name '^Сохранить гороскоп$' 2>/dev/null; }
save_dialog_gone() { ! find_save_dialog >/dev/null; }
results_gone() { ! find_window 821 709 >/dev/null; }

# Prints what keeps the PDF's text (pdftotext's, in the first file) from being the reading (one
# line a line in the second, blank lines left out), one problem a line, and fails if there are
# any: each of the reading's lines is there once, in order, and nothing else is. The PDF wraps
# long lines, so one of the reading's may run over several of the PDF's, joined by a space or,
# where it broke after a hyphen or dash, by nothing; runs of white space count as one space.
pdf_problems() {
    python3 - "$1" "$2" <<'EOF'
import sys


def lines(path):
    with open(path, encoding="utf-8") as file:
        return [" ".join(line.split()) for line in file.read().splitlines() if line.strip()]


pdf, reading = lines(sys.argv[1]), lines(sys.argv[2])


def end_of(line, start):
    """Where LINE ends when it begins at the PDF's line START, or None."""
    at = 0
    for index in range(start, len(pdf)):
        if not line.startswith(pdf[index], at):
            return None
        at += len(pdf[index])
        if at == len(line):
            return index + 1
        if line[at] == " ":
            at += 1
    return None


problems = []
places = []
for number, line in enumerate(reading, 1):
    found = [(start, end_of(line, start)) for start in range(len(pdf))]
    found = [place for place in found if place[1] is not None]
    if len(found) != 1:
        problems.append(f"line {number} of the reading is there {len(found)} times: {line[:70]}")
    places.append(found[0] if len(found) == 1 else None)
if not problems:
    at = 0
    for number, (start, end) in enumerate(places, 1):
        if start < at:
            problems.append(f"line {number} of the reading is not after line {number - 1}")
        elif start > at:
            text = " / ".join(pdf[at:start])
            problems.append(f"before line {number} of the reading: {text[:70]}")
        at = max(at, end)
    if at < len(pdf):
        problems.append(f"after the reading: {' / '.join(pdf[at:])[:70]}")
print("\n".join(problems))
sys.exit(1 if problems else 0)
EOF
}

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

# The property's bytes as they are, whatever the locale, or nothing when it is not set.
property_bytes() {
    xprop -id "$1" -notype -f "$2" 8x ' $0+\n' "$2" 2>/dev/null | sed -n "s/^$2 //p" \
        | python3 -c 'import sys
sys.stdout.buffer.write(bytes(int(b, 16) for b in sys.stdin.read().replace(",", " ").split()))'
}

# What the program gives the window manager as the title, and what openbox shows in its title
# bar (_NET_WM_VISIBLE_NAME) and keeps for its rules (_OB_APP_TITLE), hold nothing visible.
check_no_title() {
    local property text seen=""
    for property in _NET_WM_NAME WM_NAME _NET_WM_VISIBLE_NAME _OB_APP_TITLE; do
        text=$(property_bytes "$2" $property | visible_characters)
        [ -z "$text" ] \
            || seen+="$property holds \"$(property_bytes "$2" $property)\" (shown: $text); "
    done
    if [ -n "$seen" ]; then
        fail "$1: no title in the title bar; $seen"
    else
        pass "$1: no title in the title bar"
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

# The title bar as openbox draws it, from the screen's pixels: between the window's icon and its
# buttons every row of it is of one colour, as where no letter, box or dotted circle stands.
check_title_bar_blank() {
    local x y w h left right top bottom problem
    read -r x y w h left right top bottom <<<"$(geometry "$2") $(frame_extents "$2")"
    if problem=$(python3 - "$work/fb/Xvfb_screen0" $((x - left + 24)) $((y - top + 3)) \
        $((w + left + right - 84)) $((top - 6)) 2>&1 <<'EOF'
import struct, sys
path, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:])
with open(path, "rb") as file:
    data = file.read()
header = struct.unpack(">25I", data[:100])
size, width, height, bits, line, colours = (header[i] for i in (0, 4, 5, 11, 12, 19))
if bits != 32 or x < 0 or y < 0 or w <= 0 or h <= 0 or x + w > width or y + h > height:
    sys.exit(f"no title bar to read at {w} x {h} at {x},{y} on the {width} x {height} screen")
start = size + 12 * colours
columns = set()
for row in range(y, y + h):
    at = start + row * line + 4 * x
    pixels = [data[at + 4 * i : at + 4 * i + 3] for i in range(w)]
    columns.update(x + i for i, pixel in enumerate(pixels) if pixel != pixels[0])
if columns:
    sys.exit(f"something is drawn in it from x = {min(columns)} to {max(columns)}")
EOF
    ); then
        pass "$1: nothing drawn in the title bar"
    else
        fail "$1: nothing drawn in the title bar; $problem"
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

# The window's class, which a taskbar knows it by, is the desktop entry's StartupWMClass.
check_class() { # label window
    local class
    class=$(xprop -id "$2" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
    if [ -n "$class" ] && [ "$class" = "$entry_class" ]; then
        pass "$1: its class $class is the desktop entry's StartupWMClass"
    else
        fail "$1: its class is the desktop entry's StartupWMClass; expected" \
            "${entry_class:-(none)}, saw: ${class:-(none)}"
    fi
}

# Under a window manager, as on a person's desktop.
start_server
start_wm
start_viewer
if main=$(poll find_window 446 567); then
    check_no_title "main window" "$main"
    check_class "main window" "$main"
    check_frame_centred "main window" "$main"
    check_title_bar_blank "main window" "$main"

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
        check_title_bar_blank "results window" "$results"
        # openbox minimizes the results window alone and hands the focus to the main window,
        # which the results window blocks: a click or a key there brings it back.
        for input in click key; do
            xdotool windowminimize --sync "$results"
            if ! poll results_gone || ! poll iconic "$results"; then
                fail "minimized: the results window can be minimized; $(seen_windows)"
                break
            fi
            # openbox then draws the window shrinking away, and a click meanwhile is its own:
            # the person clicks once the picture has settled.
            sleep 0.5
            if [ $input = click ]; then
                xdotool mousemove --window "$main" 220 300 click 1
            else
                xdotool windowactivate --sync "$main" 2>/dev/null || true
                xdotool key 1
            fi
            if poll find_window 821 709 >/dev/null && poll is_active "$results"; then
                pass "minimized: a $input into the main window brings the results window back"
            else
                fail "minimized: a $input into the main window brings the results window back," \
                    "restored and active; the active window is" \
                    "$(xdotool getactivewindow 2>/dev/null || echo none) ($main the main window);" \
                    "$(seen_windows)"
                xdotool windowactivate --sync "$results" 2>/dev/null || true
            fi
        done
    else
        fail "results window: opens for 15 08 1985; no 821 x 709 window appeared; $(seen_windows)"
    fi
else
    fail "main window: appears; no 446 x 567 window appeared; $(seen_windows)"
fi
stop_viewer

# Where nobody can see it, the viewer rests: minimized, or wholly covered by another window
# (here a second viewer, which stands centred too, just over the first), it is woken a few times
# in 2 s at most, where animating it is woken some 40 times a second. Seen again, it animates.
wakeups() { awk '/ctxt_switches/ { sum += $2 } END { print sum }' "/proc/$viewer/status"; }
wakeups_over_2s() {
    local before
    sleep 0.5 # past what the change itself brings about
    before=$(wakeups)
    sleep 2
    echo $(($(wakeups) - before))
}
check_wakeups() { # what at_most|at_least count
    local seen
    seen=$(wakeups_over_2s)
    if { [ "$2" = at_most ] && ((seen <= $3)); } || { [ "$2" = at_least ] && ((seen >= $3)); }; then
        pass "$1: woken ${2/_/ } $3 times in 2 s ($seen)"
    else
        fail "$1: woken ${2/_/ } $3 times in 2 s; it was woken $seen times"
    fi
}
two_windows_at_one_place() {
    local ids
    ids=$(for id in $(zodra_windows); do geometry "$id"; done | sort -u | wc -l)
    [ "$(zodra_windows | wc -l)" -eq 2 ] && [ "$ids" -eq 1 ]
}
start_viewer
if main=$(poll find_window 446 567); then
    check_wakeups "unseen: shown, the viewer" at_least 20
    xdotool windowminimize --sync "$main"
    check_wakeups "unseen: minimized, the viewer" at_most 5
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    check_wakeups "unseen: restored, the viewer" at_least 20
    (cd "$work/run" && QT_QPA_PLATFORM=xcb exec ./Zodra) >/dev/null 2>&1 &
    cover=$!
    if poll two_windows_at_one_place; then
        check_wakeups "unseen: covered by another window, the viewer" at_most 5
    else
        fail "unseen: a second viewer stands just over the first; $(seen_windows)"
    fi
    kill "$cover" 2>/dev/null || true
    wait "$cover" 2>/dev/null || true
    check_wakeups "unseen: uncovered, the viewer" at_least 20
    # With the results window open: both minimized, the viewer rests too; the results window
    # restored, it goes on. (openbox minimizes a dialog alone, its main window staying shown.)
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key Tab
    xdotool type --delay 50 15081985
    xdotool key Return
    if results=$(poll find_window 821 709); then
        xdotool windowminimize --sync "$results"
        xdotool windowminimize --sync "$main"
        check_wakeups "unseen: minimized with the results window open, the viewer" at_most 5
        xdotool windowactivate --sync "$results" 2>/dev/null || true
        check_wakeups "unseen: the results window restored, the viewer" at_least 20
    else
        fail "unseen: Tab, 15081985 and Enter open the results window; $(seen_windows)"
    fi
else
    fail "unseen: main window appears; $(seen_windows)"
fi
stop_viewer

# The reading saved from the keyboard alone. The viewer has a home of the test's own, where Qt's
# dialog keeps its settings and proposes the documents folder; and no platform theme from the
# session, so that the dialog is Qt's own and not a desktop's.
home=$work/home
mkdir -p "$home/Documents" "$work/runtime"
chmod 700 "$work/runtime"
start_viewer -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
    -u QT_QPA_PLATFORMTHEME HOME="$home" XDG_RUNTIME_DIR="$work/runtime"
saved=$home/Documents/reading.pdf
if ! main=$(poll find_window 446 567); then
    fail "save: main window appears; $(seen_windows)"
elif ! poll is_active "$main"; then
    fail "save: main window becomes the active window when it appears"
else
    # Tab leads from the window to the day field, and the date moves on from field to field.
    xdotool key Tab
    xdotool type --delay 50 15081985
    xdotool key Return
    if ! results=$(poll find_window 821 709); then
        fail "save: results window opens for Tab, 15081985, Enter; $(seen_windows)"
    elif ! poll is_active "$results"; then
        fail "save: results window becomes the active window"
    else
        xdotool key ctrl+s
        if dialog=$(poll find_save_dialog) && poll is_active "$dialog"; then
            pass "save: Ctrl+S in the results window opens the save dialog"
            # The proposed name is selected already, but a person makes sure.
            xdotool key ctrl+a
            xdotool type --delay 30 reading
            xdotool key Return
            poll save_dialog_gone || fail "save: the dialog closes on Enter"
            if poll test -s "$saved"; then
                pass "save: a name typed without a suffix is saved as ${saved#"$home"/}"
            else
                fail "save: a name typed without a suffix is saved as ${saved#"$home"/};" \
                    "the home folder holds: $(cd "$home" && find . -type f | paste -sd ' ')"
            fi
        else
            fail "save: Ctrl+S in the results window opens the save dialog; no active window" \
                "named \"Сохранить гороскоп\" appeared; $(seen_windows)"
        fi
        # Enter presses the return button, which has the focus again once the dialog is gone.
        if poll is_active "$results" && xdotool key Return && poll results_gone; then
            pass "save: then Enter on the return button closes the results window"
        else
            fail "save: then Enter on the return button closes the results window; $(seen_windows)"
        fi
        if kill -0 "$viewer" 2>/dev/null; then
            pass "save: the viewer is still running"
        else
            fail "save: the viewer is still running; it ended, saying:" \
                "$(tail -n 5 "$work/zodra.log")"
        fi
    fi
fi
stop_viewer
if [ -s "$work/zodra.log" ]; then
    fail "save: the viewer writes nothing to stdout or stderr; it wrote:" \
        "$(head -n 5 "$work/zodra.log")"
else
    pass "save: the viewer writes nothing to stdout or stderr"
fi

if [ -s "$saved" ]; then
    # What the PDF must hold comes from the same data file, read by another program.
    if ! { echo "Дата рождения: 15.08.1985" && (cd "$work/run" && "$bin/zodra-read" 15 08 1985); } \
        >"$work/reading-expected.txt" 2>"$work/zodra-read.log"; then
        fail "save: zodra-read 15 08 1985 prints the reading; $(head -n 5 "$work/zodra-read.log")"
    elif ! pdftotext -enc UTF-8 "$saved" "$work/reading-pdf.txt" 2>"$work/pdftotext.log"; then
        fail "save: pdftotext reads the saved PDF; $(head -n 5 "$work/pdftotext.log")"
    elif problems=$(pdf_problems "$work/reading-pdf.txt" "$work/reading-expected.txt" 2>&1); then
        pass "save: the PDF holds the date, then each system's title and reading as zodra-read has"
    else
        while read -r problem; do
            fail "save: the PDF holds the date, then each system's title and reading as" \
                "zodra-read has; $problem"
        done <<<"$problems"
    fi
fi

# A taskbar knows the windows by their class, whatever name the program was started by.
ln -s Zodra "$work/run/zodra"
start_as=zodra start_viewer
if main=$(poll find_window 446 567); then
    check_class "started as zodra" "$main"
else
    fail "started as zodra: main window appears; $(seen_windows)"
fi
stop_viewer

# On GNOME's Wayland session, with no platform of the person's, the viewer runs on X11 through
# XWayland by its own choice; the browser the site label opens must be left to choose for
# itself. A stand-in for xdg-open, first on the PATH, keeps what it was started with.
mkdir "$work/stand-ins"
cat >"$work/stand-ins/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >"$work/xdg-open.arguments"
env >"$work/xdg-open.environment.part"
mv "$work/xdg-open.environment.part" "$work/xdg-open.environment"
EOF
chmod +x "$work/stand-ins/xdg-open"
start_viewer -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u BROWSER -u DEFAULT_BROWSER \
    XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME PATH="$work/stand-ins:$PATH"
if main=$(poll find_window 446 567); then
    # The site label, in the group box at the foot of the window.
    xdotool mousemove --window "$main" 420 505 click 1
    if poll test -s "$work/xdg-open.environment"; then
        if grep -q '^QT_QPA_PLATFORM=' "$work/xdg-open.environment"; then
            fail "GNOME on Wayland: the browser does not inherit the viewer's platform; xdg-open" \
                "was started with $(grep '^QT_QPA_PLATFORM=' "$work/xdg-open.environment")"
        else
            pass "GNOME on Wayland: the browser does not inherit the viewer's platform"
        fi
        if [ "$(cat "$work/xdg-open.arguments")" = "$site_url" ]; then
            pass "GNOME on Wayland: the site label has xdg-open open $site_url"
        else
            fail "GNOME on Wayland: the site label has xdg-open open $site_url; it was given:" \
                "$(paste -sd ' ' "$work/xdg-open.arguments")"
        fi
    else
        fail "GNOME on Wayland: a click on the site label starts xdg-open; $(seen_windows)"
    fi
else
    fail "GNOME on Wayland: main window appears on X11; $(seen_windows)"
fi
stop_viewer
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
    "window manager; a minimized results window comes back on a click or a key;" \
    "their class stays the desktop entry's, and the browser makes its own platform choice;" \
    "the keyboard works without one;" \
    "from the keyboard the reading is saved as a PDF that holds it whole"
