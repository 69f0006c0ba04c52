# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./run and ./test: install what is missing, then configure and build.
# Sourced, not run; expects to be in the repository's top folder.

# What building and running the viewer needs on a bare Debian 12: ./run installs these alone.
ZODRA_RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-private-dev libxcb1-dev libwayland-dev libfontconfig-dev
    fonts-liberation2 qt6-translations-l10n
    dpkg-dev help2man
)
# What ./package needs besides, to build the Debian packages the Debian way.
# dpkg-buildpackage asks for build-essential besides what debian/control names.
ZODRA_PACKAGE_PACKAGES=(
    build-essential debhelper
)
# What the tests, the sanitizer build, the fuzzer, the benchmarks, the developer tools (Qt Svg
# for the asset drawer's scalable icon) and the package checks need besides: ./test installs
# these too. The desktops the windows are tested under: openbox on Xvfb, sway, and KWin
# (kwin-wayland, with its XWayland).
ZODRA_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev qt6-svg-dev
    clang libclang-rt-14-dev llvm-14
    file desktop-file-utils appstream lintian man-db
    xvfb xauth xdotool openbox x11-utils
    dbus-daemon at-spi2-core python3-pyatspi
    sway wtype grim qt6-wayland kwin-wayland
    python3 hunspell hunspell-ru poppler-utils
    "${ZODRA_PACKAGE_PACKAGES[@]}" autopkgtest
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "zodra: need root (or sudo) to install: ${*: -1}" >&2
        return 1
    fi
}

# Installs what is missing of the viewer's packages and of the ones named.
ensure_packages() {
    local missing=()
    for package in "${ZODRA_RUN_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "zodra: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    as_root apt-get update -q
    as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The normal build: build/, with the run folder in build/bin. Options given (-D...) are added
# to the configuration; what an earlier configuration chose stays otherwise.
build_main() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build build
}

# The same code and tests under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer,
# with the fuzzers, built by clang in build/sanitize.
build_sanitize() {
    CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZODRA_SANITIZE=ON -DZODRA_FUZZ=ON -DBUILD_TESTING=ON -DZODRA_DEV_TOOLS=OFF >/dev/null
    cmake --build build/sanitize
}

# The Debian source and binary packages, built the Debian way (dpkg-buildpackage, debhelper)
# from a copy of the sources in the current folder, so that the working tree stays clean. The folder given then holds the .deb files, the .dsc, the
# source tarball, the .buildinfo and the .changes, and dpkg-buildpackage's log, build.log.
build_debian_packages() { # folder
    local version copy
    version=$(dpkg-parsechangelog -S Version)
    rm -rf "$1"
    copy=$1/zodra-$version
    mkdir -p "$copy"
    # In a git checkout, the files it tracks, as they stand; else all but the build folders.
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z | tar --create --null --files-from=- | tar --extract --directory "$copy"
    else
        tar --create --exclude-vcs --exclude='./build' --exclude='./build-*' --exclude='./obj-*' . \
            | tar --extract --directory "$copy"
    fi
    if ! (cd "$copy" && dpkg-buildpackage --unsigned-source --unsigned-changes) \
        >"$1/build.log" 2>&1; then
        tail -n 30 "$1/build.log" >&2
        echo "zodra: dpkg-buildpackage failed; the whole log is $1/build.log" >&2
        return 1
    fi
    rm -rf "$copy"
}
