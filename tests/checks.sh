# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that check the viewer from outside share: waits that cannot hang, every
# check reported, with the failures listed at the end, and what of a title a person would see.
# Sourced, after the script has set $viewer (empty until the viewer runs, then its process id):
#   source tests/checks.sh WAIT TOTAL   (seconds: one wait at most, all of them together at most,
#                                        which must stay under CTest's timeout so that the
#                                        script's clean-up still runs)
check_wait=$1
deadline=$((SECONDS + $2))

# Runs the command until it succeeds, or gives up.
poll() {
    local stop=$((SECONDS + check_wait))
    ((stop < deadline)) || stop=$deadline
    until "$@"; do
        ((SECONDS < stop)) || return 1
        # A viewer that has exited will show nothing more.
        [ -z "$viewer" ] || kill -0 "$viewer" 2>/dev/null || return 1
        sleep 0.1
    done
}

# The characters of the text on standard input that a title bar would show (U+XXXX for those
# beyond ASCII), or nothing. White space, control and format characters show as nothing, and so
# do the marks Unicode counts as default-ignorable (the grapheme joiner, the variation
# selectors), which the desktops' text renderers draw as nothing whatever the fonts. Not so the
# blank letters (the Hangul fillers): where no font has them they show as boxes.
visible_characters() {
    python3 -c '
import sys, unicodedata
hidden = {0x034f, 0x180b, 0x180c, 0x180d, *range(0xfe00, 0xfe10), *range(0xe0100, 0xe01f0)}
blank = ("Zs", "Zl", "Zp", "Cc", "Cf")
text = sys.stdin.buffer.read().decode("utf-8", "replace")
print("".join(c if c.isascii() else "U+%04X" % ord(c) for c in text
              if ord(c) not in hidden and unicodedata.category(c) not in blank))'
}

failures=()
pass() { echo "ok    $1"; }
fail() {
    echo "FAIL  $*"
    failures+=("$*")
}

# Ends a round's viewer: it must still be running when stopped, and have written nothing to
# the errors file given.
stop_viewer_checked() { # label errors-file
    if kill -0 "$viewer" 2>/dev/null; then
        pass "$1: the viewer is still running"
    else
        fail "$1: the viewer is still running; it ended, saying: $(tail -n 5 "$2")"
    fi
    kill "$viewer" 2>/dev/null || true
    wait "$viewer" 2>/dev/null || true
    viewer=""
    if [ -s "$2" ]; then
        fail "$1: the viewer writes nothing to stderr; it wrote: $(head -n 5 "$2")"
    else
        pass "$1: the viewer writes nothing to stderr"
    fi
}

# Ends the script: the failures, if any, or else what all the checks together showed.
report() {
    if [ ${#failures[@]} -gt 0 ]; then
        echo
        echo "${#failures[@]} check(s) failed:"
        printf '  %s\n' "${failures[@]}"
        exit 1
    fi
    echo "$*"
}
