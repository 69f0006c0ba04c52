#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer under a real Wayland compositor, driven from the keyboard alone: a headless sway of
# its own, the viewer on Qt's Wayland platform, keys typed by wtype, the windows read from
# sway's tree and their pixels grabbed by grim. Once at scale 1 and once at scale 2:
#   - the main window floats at its fixed size, belongs to the desktop entry (its app_id) and
#     has no title a person would see; the results window too; the viewer writes nothing to
#     stderr;
#   - the main window is drawn, the marquee's blue among its pixels;
#   - Enter with no day brings up a message box over the window, and Enter closes it;
#   - Tab, a date and Enter bring up the results window with its panes drawn; Enter on its
#     return button closes it, and the main window takes typing again;
#   - at scale 2 every window is drawn at twice the pixels, and the title and the wheel are as
#     sharp as at 1.
# Every check is reported and all failures are listed at the end.
#   tests/sway_test.sh BUILD_DIR APP_ID   (exit status 77: no sway, wtype, grim or Wayland plugin)
set -euo pipefail
bin=$(cd "$1/bin" && pwd)
app_id=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in sway swaymsg wtype grim python3; do
    command -v $tool >/dev/null || { echo "sway test: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done
plugin=$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-generic.so' 2>/dev/null | head -1)
[ -n "$plugin" ] || { echo "sway test: Qt's Wayland platform plugin (qt6-wayland) is missing"; exit 77; }

compositor="" viewer=""
stop() {
    local pid
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
work=$(mktemp -d)
trap 'stop $viewer $compositor; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

# sway will not run as root, so as root the session runs as nobody, in a folder of its own
# with its own copy of the run folder: the build folder may be closed to others.
user=()
if [ "$(id -u)" -eq 0 ]; then
    user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
runtime=$work/runtime
mkdir -m 700 "$runtime"
mkdir "$work/run" "$work/grabs"
for file in Zodra Zodra.dat krug.bmp koto.bmp kotz.bmp; do
    cp "$bin/$file" "$work/run/" 2>/dev/null || { echo "$file is missing from $bin"; exit 1; }
done
# No output named: sway names its headless one HEADLESS-1; no bar, no X server.
printf '%s\n' 'output * resolution 1280x1024' 'xwayland disable' >"$work/config"
[ ${#user[@]} -eq 0 ] || chown -R 65534:65534 "$work"

# The user's own settings and caches stay out: the fonts, sway's look.
session=(env -u DISPLAY -u WAYLAND_SOCKET HOME="$work" XDG_RUNTIME_DIR="$runtime"
    XDG_CONFIG_HOME="$work/config.d" XDG_CACHE_HOME="$work/cache")
as_user() { "${user[@]}" "${session[@]}" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" SWAYSOCK="$SWAYSOCK" "$@"; }

WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    "${user[@]}" "${session[@]}" sway -c "$work/config" >"$work/sway.log" 2>&1 &
compositor=$!
WAYLAND_DISPLAY="" SWAYSOCK=""
for _ in $(seq 100); do
    WAYLAND_DISPLAY=$(find "$runtime" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -1)
    SWAYSOCK=$(find "$runtime" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -1)
    [ -n "$WAYLAND_DISPLAY" ] && [ -n "$SWAYSOCK" ] && as_user swaymsg -t get_version >/dev/null 2>&1 \
        && break
    kill -0 "$compositor" 2>/dev/null || break
    sleep 0.1
done
as_user swaymsg -t get_version >/dev/null 2>&1 || { echo "sway did not start:"; cat "$work/sway.log"; exit 1; }

# Nothing may hang: every wait gives up after 15 s, all of them after 105 s.
source "$here/checks.sh" 15 105
check() {
    local name=$1
    shift
    if "$@"; then pass "$name"; else fail "$name"; fi
}

# One line a window of the program: "X Y W H TYPE FOCUSED NAME", its content's place and size
# in the output's (logical) pixels, NAME as JSON ("" or null when there is none).
windows() {
    as_user swaymsg -r -t get_tree | python3 -c '
import json, sys
def views(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
    if node.get("pid") is not None:
        yield node
for node in views(json.load(sys.stdin)):
    if node.get("app_id") == sys.argv[1]:
        r, w = node["rect"], node["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"], node["type"],
              str(node["focused"]).lower(), json.dumps(node.get("name"), ensure_ascii=False))
' "$app_id"
}

# What sway has instead, for the failure messages: every view whatever its app_id.
seen_windows() {
    local seen
    seen=$(as_user swaymsg -r -t get_tree | python3 -c '
import json, sys
def views(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
    if node.get("pid") is not None:
        r = node["window_rect"]
        yield "%s %d x %d named %s" % (node.get("app_id"), r["width"], r["height"],
                                        json.dumps(node.get("name"), ensure_ascii=False))
print("; ".join(views(json.load(sys.stdin))) or "none")')
    echo -n "windows in sway: $seen"
    kill -0 "$viewer" 2>/dev/null || echo -n "; Zodra has exited, saying: $(tail -n 5 "$work/errors")"
}

# The windows are told apart by their size; a message box is any other window of the program.
find_window() { windows | awk -v w="$1" -v h="$2" '$3 == w && $4 == h { print; f = 1 } END { exit !f }'; }
find_box() { windows | awk '!($3 == 446 && $4 == 567) && !($3 == 821 && $4 == 709) { print; f = 1 } END { exit !f }'; }
box_gone() { ! find_box >/dev/null; }
results_gone() { ! find_window 821 709 >/dev/null; }
focused() { [ "$(find_window "$1" "$2" | awk '{ print $6 }')" = true ]; }
box_focused() { [ "$(find_box | awk '{ print $6 }')" = true ]; }

# wtype brings a new virtual keyboard each time, and the viewer may miss the first key after
# it appears: a Shift first, and time for the keymap to arrive.
keys() { as_user wtype -k Shift_L -s 300 "$@"; }

# grab NAME "X Y W H": the rectangle's pixels, as grim sees the output, into a PPM file. The
# whole output is grabbed and cut here: on a scaled output grim -g took some rectangles from
# higher up (sway 1.7, grim 1.4).
grab() {
    as_user grim -t ppm "$runtime/output.ppm" \
        && measure crop "$runtime/output.ppm" $scale $2 "$runtime/$1.ppm"
}
measure() { python3 "$here/grab_measure.py" "$@"; }

# The marquee enters from the window's right edge; on a busy machine it may take a while, so
# the window is grabbed until it shows.
marquee_shown() {
    grab main "$1" && (($(measure count "$runtime/main.ppm" 100 100 200) >= 50 * scale * scale))
}
# The panes' texts and pictures come in with the window's first frames. sway may tell a new
# window's place before it has settled it (at scale 2 a title bar's height off), so the place is
# read anew for every grab, and a grab with a piece of sway's focused title bar (#285577) in it
# missed the window.
panes_drawn() {
    local x y w h
    read -r x y w h _ <<<"$(find_window 821 709)"
    grab results "$x $y $w $h" && (($(measure colours "$runtime/results.ppm") >= 1000)) \
        && (($(measure count "$runtime/results.ppm" 40 85 119) == 0))
}

check_size() {
    local name=$1 file=$2 want="$3 $4" size
    size=$(measure size "$file")
    if [ "$size" = "$want" ]; then
        pass "$name: grabbed at $want pixels"
    else
        fail "$name: grabbed at $want pixels; saw $size"
    fi
}

check_no_title() {
    local name=$1 title=$2 shown
    shown=$(python3 -c 'import json, sys; print(json.loads(sys.argv[1]) or "", end="")' "$title" \
        | visible_characters)
    if [ -z "$shown" ]; then
        pass "$name: no title"
    else
        fail "$name: no title; sway reads the name $title (shown: $shown)"
    fi
}

# The box of one scale round: Enter with no day brings it up over the window, Enter closes it.
check_box() {
    local what=$1 box x y w h
    if box=$(poll find_box); then
        pass "scale $scale: message box opens for $what"
        read -r x y w h _ <<<"$box"
        # sway centres a floating dialog on the output (1280 x 1024 at either scale), over the
        # main window, though at scale 2 it was seen once a title bar's height higher: still
        # over the window, as a person needs it.
        local mx my mw mh
        read -r mx my mw mh <<<"$main_rect"
        if (((2 * x + w - 1280) ** 2 <= 4 && (2 * y + h - 1024) ** 2 <= 4)) \
            || ((x >= mx && y >= my && x + w <= mx + mw && y + h <= my + mh)); then
            pass "scale $scale: message box stands over the main window ($w x $h at $x,$y)"
        else
            fail "scale $scale: message box stands over the main window; saw $w x $h at $x,$y"
        fi
        poll box_focused || fail "scale $scale: message box takes the keyboard"
        keys -k Return
        check "scale $scale: message box closes on Enter" poll box_gone
    else
        fail "scale $scale: message box opens for $what; $(seen_windows)"
    fi
}

declare -A title_edge wheel_edge
for scale in 1 2; do
    # Twice the pixels on the same logical 1280 x 1024, where the windows fit as at scale 1.
    as_user swaymsg output '*' resolution $((1280 * scale))x$((1024 * scale)) scale $scale >/dev/null
    (cd "$work/run" && exec "${user[@]}" "${session[@]}" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" \
        QT_QPA_PLATFORM=wayland ./Zodra 2>"$work/errors") &
    viewer=$!

    if ! main=$(poll find_window 446 567); then
        fail "scale $scale: main window appears at 446 x 567 with app_id $app_id; $(seen_windows)"
        stop $viewer
        viewer=""
        continue
    fi
    pass "scale $scale: main window appears at 446 x 567 with app_id $app_id"
    read -r x y w h type _ name <<<"$main"
    if [ "$type" = floating_con ]; then
        pass "scale $scale: main window floats"
    else
        fail "scale $scale: main window floats; sway made it a $type"
    fi
    check_no_title "scale $scale: main window" "$name"
    main_rect="$x $y $w $h"

    if poll marquee_shown "$main_rect"; then
        pass "scale $scale: main window drawn, the marquee's blue among its pixels"
        check_size "scale $scale: main window" "$runtime/main.ppm" $((446 * scale)) $((567 * scale))
        # The first line of the title, from above its tallest letter to below its lowest.
        title_edge[$scale]=$(measure edge "$runtime/main.ppm" $scale 85 22 290 26)
        # The wheel's rim on its left, where it meets the black; a circle, so any angle will do.
        wheel_edge[$scale]=$(measure edge "$runtime/main.ppm" $scale 115 180 35 120)
        cp "$runtime/main.ppm" "$work/grabs/main-$scale.ppm"
    else
        fail "scale $scale: main window drawn with the marquee's blue; no grab in 15 s showed it"
    fi

    # The window holds the focus itself until Tab leads to the day field.
    poll focused 446 567 || fail "scale $scale: main window takes the keyboard when it appears"
    keys -k Tab -s 100 -k Return
    check_box "Enter in the empty day field"

    # Typing two digits moves on to the next field, so the date goes in as one string.
    keys -d 30 15081985 -s 100 -k Return
    if results=$(poll find_window 821 709); then
        pass "scale $scale: results window opens for 15 08 1985 (at $(cut -d" " -f1-4 <<<"$results"))"
        read -r x y w h type _ name <<<"$results"
        check_no_title "scale $scale: results window" "$name"
        if poll panes_drawn; then
            pass "scale $scale: results window's panes drawn"
            check_size "scale $scale: results window" "$runtime/results.ppm" \
                $((821 * scale)) $((709 * scale))
            cp "$runtime/results.ppm" "$work/grabs/results-$scale.ppm"
        else
            fail "scale $scale: results window's panes drawn; the grab has" \
                "$(measure colours "$runtime/results.ppm" 2>&1) colours"
        fi
        # The return button has the focus when the window first shows.
        poll focused 821 709 || fail "scale $scale: results window takes the keyboard"
        keys -k Return
        if poll results_gone; then
            pass "scale $scale: Enter on the return button closes the results window"
            poll focused 446 567 || fail "scale $scale: main window takes the keyboard back"
            # The focus is back in the year field: Tab selects the day, and a day of 00 is
            # refused, where the date still there would bring the results again.
            keys -k Tab -s 100 -d 30 00 -s 100 -k Return
            check_box "day 00 typed after the results window closed"
        else
            fail "scale $scale: Enter on the return button closes the results window; $(seen_windows)"
        fi
    else
        fail "scale $scale: results window opens for 15 08 1985; $(seen_windows)"
    fi

    stop_viewer_checked "scale $scale" "$work/errors"
done

# Passes when an edge's width at scale 2 is at most LIMIT times its width at scale 1.
compare_edges() {
    local what=$1 limit=$2 one=$3 two=$4
    [ -n "$one" ] && [ -n "$two" ] || return 0
    local edges="an edge is $one px at scale 1, $two px at scale 2"
    if python3 -c 'import sys; a, b, most = map(float, sys.argv[1:]); sys.exit(not b <= most * a)' \
        "$one" "$two" "$limit"; then
        pass "$what as sharp at scale 2 as at 1: $edges"
    else
        fail "$what as sharp at scale 2 as at 1: $edges"
    fi
}

# Letters drawn at the output's resolution keep edges as narrow at scale 2 as at 1; letters
# drawn at 1 and enlarged by the compositor have edges twice as wide (more, if smoothed).
compare_edges title 1.5 "${title_edge[1]:-}" "${title_edge[2]:-}"
# The wheel has only its picture's pixels: the picture's own soft edges are two device pixels
# wide at scale 2, and as sharp as at 1 in the window's pixels (about 1.8 times the width at
# scale 1 here). A smooth enlargement of the picture blurs them to over 3 times.
compare_edges wheel 2.5 "${wheel_edge[1]:-}" "${wheel_edge[2]:-}"

# Where to look at the grabs afterwards.
if [ -n "${ZODRA_KEEP_GRABS:-}" ]; then
    mkdir -p "$ZODRA_KEEP_GRABS" && cp "$work/grabs/"*.ppm "$ZODRA_KEEP_GRABS/"
fi

report "under sway, at scale 1 and 2, the windows float untitled at their sizes, are drawn" \
    "sharp, and the keyboard alone brings up and closes the results window and a message box"
