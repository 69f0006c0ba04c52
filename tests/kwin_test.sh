#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer under KWin, Plasma's compositor, on a virtual 1366 x 768 screen of its own: once as
# a Wayland program and once on X11 through KWin's XWayland. The windows are read from KWin's
# own view of them (its scripting interface, over the session's D-Bus), and keys and clicks
# reach them through KWin, from its fake input. In each round:
#   - the main window appears, centred in the work area, its caption holding nothing a person
#     would see (KWin fills in an empty caption shared by two windows with "<2>");
#   - Tab and Enter with no day bring up a message box, which takes the keyboard; Enter closes
#     it;
#   - the date and Enter bring up the results window, centred and active, its caption blank;
#   - minimized, the results window comes back, restored and active, on a click into the main
#     window, and again on a key typed there;
#   - Enter on its return button closes it, and the main window is active again;
#   - the viewer writes nothing to stderr.
# Every check is reported and all failures are listed at the end.
#   tests/kwin_test.sh BUILD_DIR   (exit status 77: no kwin_wayland, Xwayland, D-Bus session
#                                   tools or Qt's Wayland platform plugin)
set -euo pipefail
bin=$(cd "$1/bin" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

for tool in kwin_wayland Xwayland dbus-run-session gdbus python3; do
    command -v $tool >/dev/null \
        || { echo "KWin test: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done
plugin=$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-generic.so' 2>/dev/null | head -1)
[ -n "$plugin" ] \
    || { echo "KWin test: Qt's Wayland platform plugin (qt6-wayland) is missing"; exit 77; }

compositor="" viewer=""
stop() {
    local pid
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
# KWin itself is stopped, which stops its XWayland; dbus-run-session then ends the bus and
# itself. (Stopped first, dbus-run-session would leave both behind.)
stop_compositor() {
    local kwin
    kwin=$(cat "$work/kwin.pid" 2>/dev/null) || return 0
    kill "$kwin" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$kwin" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$kwin" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
}
work=$(mktemp -d)
trap 'stop $viewer; stop_compositor; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP

# KWin will not run as root, so as root the session runs as nobody, in a folder of its own with
# its own copy of the run folder: the build folder may be closed to others.
user=()
if [ "$(id -u)" -eq 0 ]; then
    user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
runtime=$work/runtime
mkdir -m 700 "$runtime"
mkdir "$work/run"
for file in Zodra Zodra.dat krug.bmp koto.bmp kotz.bmp; do
    cp "$bin/$file" "$work/run/" 2>/dev/null || { echo "$file is missing from $bin"; exit 1; }
done
# Debian's kwin_wayland carries the file capability cap_sys_resource (to raise its scheduling
# priority), and in a container, whose bounding set lacks it, such a program cannot even be
# started. A plain copy leaves file capabilities behind, and KWin runs without the priority.
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
# KWin starts this once it is ready, with the session's addresses in its environment.
cat >"$work/ready" <<EOF
#!/bin/sh
env >"$work/session.part"
mv "$work/session.part" "$work/session"
EOF
chmod +x "$work/ready"
[ ${#user[@]} -eq 0 ] || chown -R 65534:65534 "$work"

# The user's own settings and caches stay out. Scripts' print() goes to KWin's log ("js: ...").
session=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u DBUS_SESSION_BUS_ADDRESS
    HOME="$work" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$work/config.d"
    XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data")
(cd "$work" && exec "${user[@]}" "${session[@]}" KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
    QT_LOGGING_RULES='js=true' dbus-run-session -- sh -c 'echo $$ >kwin.pid && exec "$@"' kwin \
    ./kwin_wayland --virtual --width 1366 --height 768 --xwayland --no-lockscreen \
    --socket zodra-kwin ./ready) >"$work/kwin.log" 2>&1 &
compositor=$!
for _ in $(seq 150); do
    [ -s "$work/session" ] && break
    kill -0 "$compositor" 2>/dev/null || break
    sleep 0.1
done
[ -s "$work/session" ] || { echo "KWin did not start:"; tail -n 30 "$work/kwin.log"; exit 1; }
address() { sed -n "s/^$1=//p" "$work/session"; }
bus=$(address DBUS_SESSION_BUS_ADDRESS) x_display=$(address DISPLAY)
as_user() {
    "${user[@]}" "${session[@]}" DBUS_SESSION_BUS_ADDRESS="$bus" WAYLAND_DISPLAY=zodra-kwin "$@"
}

# Nothing may hang: every wait gives up after 15 s, all of them after 100 s.
source "$here/checks.sh" 15 100

# Runs a KWin script and prints what it prints, one print() a line; KWin runs a loaded script
# when told to start, and its lines are in the log once it prints its last. Each script has a
# name of its own, counted in a file, since the scripts also run in subshells.
echo 0 >"$work/scripts"
kwin_script() {
    local name
    name=zodra-$(($(cat "$work/scripts") + 1))
    echo "${name#zodra-}" >"$work/scripts"
    { echo "function say() {"
        echo "    print.apply(null, [\"$name\"].concat(Array.prototype.slice.call(arguments)));"
        echo "}"
        cat
        echo "say(\"end\");"; } >"$work/$name.js"
    as_user gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$work/$name.js" "$name" >/dev/null &&
        as_user gdbus call --session --dest org.kde.KWin --object-path /Scripting \
            --method org.kde.kwin.Scripting.start >/dev/null &&
        poll grep -q "^js: $name end$" "$work/kwin.log" || return 1
    sed -n "s/^js: $name //p" "$work/kwin.log" | grep -v '^end$' || true
    as_user gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.unloadScript "$name" >/dev/null || true
}

# One line a window of the viewer, as KWin sees it: "KIND X Y W H MINIMIZED ACTIVE CAPTION",
# the frame's place and size, CAPTION in JSON; KIND main, results or box, told apart by their
# fixed sizes. Then a line "area X Y W H", the work area windows are placed in.
windows() {
    kwin_script <<EOF
var clients = workspace.clientList();
for (var i = 0; i < clients.length; i++) {
    var c = clients[i], f = c.frameGeometry, size = c.maxSize.width + "x" + c.maxSize.height;
    if (c.pid != $viewer)
        continue;
    var kind = size == "446x567" ? "main" : size == "821x709" ? "results" : "box";
    say(kind, f.x, f.y, f.width, f.height, c.minimized, c === workspace.activeClient,
        JSON.stringify(c.caption));
}
var a = workspace.clientArea(KWin.PlacementArea, workspace.activeScreen, workspace.currentDesktop);
say("area", a.x, a.y, a.width, a.height);
EOF
}

# The viewer's window of that kind, as windows() gives it, when there is one.
find_window() { windows | awk -v kind="$1" '$1 == kind { print; f = 1 } END { exit !f }'; }
gone() { ! find_window "$1" >/dev/null; }
active() { [ "$(find_window "$1" | awk '{ print $7 }')" = true ]; }
back() { find_window results | awk '$6 == "false" && $7 == "true" { f = 1 } END { exit !f }'; }
minimized() { find_window results | awk '$6 == "true" { f = 1 } END { exit !f }'; }

minimize_results() {
    kwin_script <<EOF >/dev/null
var clients = workspace.clientList();
for (var i = 0; i < clients.length; i++)
    if (clients[i].pid == $viewer && clients[i].maxSize.width == 821)
        clients[i].minimized = true;
EOF
}

input() { as_user python3 "$here/kwin_input.py" "$@"; }

seen_windows() {
    local seen
    seen=$(windows | grep -v '^area' | paste -sd ';' -)
    echo -n "the viewer's windows in KWin: ${seen:-none}"
    kill -0 "$viewer" 2>/dev/null \
        || echo -n "; Zodra has exited, saying: $(tail -n 5 "$work/errors")"
}

check_caption() {
    local name=$1 caption=$2 shown
    shown=$(python3 -c 'import json, sys; print(json.loads(sys.argv[1]), end="")' "$caption" \
        | visible_characters)
    if [ -z "$shown" ]; then
        pass "$name: no caption a person would see"
    else
        fail "$name: no caption a person would see; KWin's caption is $caption (shown: $shown)"
    fi
}

# The frame in the middle of the work area, to a pixel.
check_centred() {
    local name=$1 x=$2 y=$3 w=$4 h=$5 ax ay aw ah
    read -r _ ax ay aw ah <<<"$(windows | grep '^area')"
    if (((2 * x + w - 2 * ax - aw) ** 2 <= 4 && (2 * y + h - 2 * ay - ah) ** 2 <= 4)); then
        pass "$name: centred in the work area ($w x $h at $x,$y in $aw x $ah at $ax,$ay)"
    else
        fail "$name: centred in the work area $aw x $ah at $ax,$ay; saw the frame $w x $h at $x,$y"
    fi
}

for platform in wayland xcb; do
    round="$platform"
    [ $platform = xcb ] && round="X11 (XWayland)"
    (cd "$work/run" && exec "${user[@]}" "${session[@]}" WAYLAND_DISPLAY=zodra-kwin \
        DISPLAY="$x_display" QT_QPA_PLATFORM=$platform ./Zodra 2>"$work/errors") &
    viewer=$!

    if ! main=$(poll find_window main); then
        fail "$round: main window appears; $(seen_windows)"
        stop $viewer
        viewer=""
        continue
    fi
    read -r _ x y w h _ _ caption <<<"$main"
    check_caption "$round: main window" "$caption"
    check_centred "$round: main window" "$x" "$y" "$w" "$h"
    poll active main || fail "$round: main window takes the keyboard when it appears"

    input key:Tab sleep:0.1 key:Return
    if poll find_window box >/dev/null; then
        pass "$round: message box opens for Enter in the empty day field"
        poll active box || fail "$round: message box takes the keyboard; $(seen_windows)"
        input key:Return
        poll gone box || fail "$round: message box closes on Enter; $(seen_windows)"
    else
        fail "$round: message box opens for Enter in the empty day field; $(seen_windows)"
    fi

    # Typing two digits moves on to the next field, so the date goes in as one string.
    input key:1 key:5 key:0 key:8 key:1 key:9 key:8 key:5 sleep:0.1 key:Return
    if results=$(poll find_window results); then
        pass "$round: results window opens for 15 08 1985"
        read -r _ x y w h _ _ caption <<<"$results"
        check_caption "$round: results window" "$caption"
        check_centred "$round: results window" "$x" "$y" "$w" "$h"
        poll active results || fail "$round: results window takes the keyboard; $(seen_windows)"

        # KWin hands the keyboard to the main window, which the results window blocks.
        read -r _ x y w h _ <<<"$main"
        for what in "a click" "a key"; do
            minimize_results
            if ! poll minimized; then
                fail "$round: the results window can be minimized; $(seen_windows)"
                break
            fi
            poll active main || fail "$round: minimized, the results window leaves the" \
                "keyboard to the main window; $(seen_windows)"
            if [ "$what" = "a click" ]; then
                input move:$((x + w / 2)),$((y + h / 2)) sleep:0.1 click
            else
                input key:1
            fi
            comes_back="$round: minimized, the results window comes back on $what into the main"
            if poll back; then
                pass "$comes_back window"
            else
                fail "$comes_back window, restored and active; $(seen_windows)"
            fi
        done

        # The return button still has the focus.
        input key:Return
        if poll gone results; then
            pass "$round: Enter on the return button closes the results window"
            poll active main || fail "$round: main window takes the keyboard back; $(seen_windows)"
        else
            fail "$round: Enter on the return button closes the results window; $(seen_windows)"
        fi
    else
        fail "$round: results window opens for 15 08 1985; $(seen_windows)"
    fi

    stop_viewer_checked "$round" "$work/errors"
done

report "under KWin, on Wayland and through XWayland, the windows stand centred with no caption a" \
    "person would see, the keyboard alone brings up and closes a message box and the results" \
    "window, and a minimized results window comes back on a click or a key"
