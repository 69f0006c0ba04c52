# Shared by ./run and ./test: install what is missing, then configure and build.
# Sourced, not run; expects to be in the repository's top folder.

# What building and running the viewer needs on a bare Debian 12: ./run installs these alone.
ZODRA_RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-private-dev libxcb1-dev libwayland-dev libfontconfig-dev
    fonts-liberation2 qt6-translations-l10n
    dpkg-dev help2man
)
# What the tests, the sanitizer build, the fuzzer, the benchmarks and the package checks need
# besides: ./test installs these too.
ZODRA_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev llvm-14
    file desktop-file-utils appstream lintian man-db
    xvfb xauth xdotool openbox x11-utils
    dbus-daemon at-spi2-core python3-pyatspi
    sway wtype grim qt6-wayland
    python3 hunspell hunspell-ru poppler-utils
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
