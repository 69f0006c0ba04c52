# Shared by ./run and ./test: install what is missing, then configure and build.
# Sourced, not run; expects to be in the repository's top folder.

# Everything the build, the tests and the program need on a bare Debian 12.
ZODRA_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libxcb1-dev fonts-liberation2
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev llvm-14
    dpkg-dev file desktop-file-utils appstream lintian help2man
    xvfb xauth xdotool openbox x11-utils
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

ensure_packages() {
    local missing=()
    for package in "${ZODRA_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "zodra: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    as_root apt-get update -q
    as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The normal build: build/, with the run folder in build/bin.
build_main() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build
}

# The same code and tests under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer,
# with the fuzzers, built by clang in build/sanitize.
build_sanitize() {
    CC=clang CXX=clang++ cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZODRA_SANITIZE=ON -DZODRA_FUZZ=ON -DZODRA_BENCHMARKS=OFF >/dev/null
    cmake --build build/sanitize
}
