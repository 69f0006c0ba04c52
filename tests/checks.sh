# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that check the viewer from outside share: waits that cannot hang, and every
# check reported, with the failures listed at the end. Sourced, after the script has set
# $viewer (empty until the viewer runs, then its process id):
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

failures=()
pass() { echo "ok    $1"; }
fail() {
    echo "FAIL  $*"
    failures+=("$*")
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
