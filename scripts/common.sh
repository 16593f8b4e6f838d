# common.sh: the set-up shared by the scripts (play, test, web, package): install what is
# missing from the distribution's packages, then configure and build incrementally.
# Sourced, not run.

VZ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VZ_BUILD="${VZ_BUILD:-$VZ_ROOT/build}"
VZ_WEB_BUILD="${VZ_WEB_BUILD:-$VZ_ROOT/build-web}"
VZ_JOBS="$(nproc 2>/dev/null || echo 2)"

# What the build, the tests and the benchmarks need on Debian 12 or Ubuntu 22.04 and later.
VZ_PACKAGES=(build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev libcanberra-dev libglib2.0-dev libxcb1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool python3 python3-xlib)

# What the browser's build needs: Emscripten with its Node and the acorn parser of its
# optimiser, and GoogleTest's source, which the core tests compile for WebAssembly; and what its
# tests need: a browser of each engine (Chromium; Firefox; WebKitGTK's MiniBrowser with its
# WebDriver, shown on Xvfb), a sound server with its recorder for the bell, and the picture
# library that holds the page beside the desktop and the engines beside one another.
VZ_WEB_PACKAGES=(cmake ninja-build python3 emscripten nodejs node-acorn libgtest-dev googletest
    chromium firefox-esr webkit2gtk-driver xvfb pulseaudio pulseaudio-utils python3-pil)

# What the Debian package needs: dpkg-shlibdeps (dpkg-dev) and file work out its dependencies.
VZ_PACKAGING_PACKAGES=(dpkg-dev file)

# What makes the bell of a refusal heard: the sound library the game opens at its first bell,
# its PulseAudio back end (which PipeWire's PulseAudio service answers too) and the desktop's
# sound theme.
VZ_SOUND_PACKAGES=(libcanberra0 libcanberra-pulse sound-theme-freedesktop)

# What the tests of the shipping add: the package's checkers, a Wayland compositor with Qt's
# Wayland plugin for the start on Wayland, and for the bell a sound server of the test's own
# with its recorder, the desktop's sound settings schema and an X session's settings manager.
VZ_SHIPPING_TEST_PACKAGES=("${VZ_PACKAGING_PACKAGES[@]}" lintian appstream desktop-file-utils
    weston qt6-wayland "${VZ_SOUND_PACKAGES[@]}" pulseaudio pulseaudio-utils
    gsettings-desktop-schemas xsettingsd)

# What the test of the window as a screen reader meets it needs: an accessibility bus of its own
# in a D-Bus session of its own, and libatspi's Python bindings that read it.
VZ_ACCESSIBILITY_TEST_PACKAGES=(at-spi2-core gir1.2-atspi-2.0 python3-gi dbus-daemon)

vz_sudo() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

vz_install_missing() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        vz_sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive vz_sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# Configures once; later runs only build what changed.
vz_build() {
    local dir="$1"
    shift
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$VZ_ROOT" -B "$dir" -G Ninja "$@"
    fi
    cmake --build "$dir" -j "$VZ_JOBS"
}

# The browser's build: configures once with Emscripten's emcmake; later runs only build what
# changed. Arguments go to the build (--target site builds only the site).
vz_build_web() {
    if [ ! -f "$VZ_WEB_BUILD/CMakeCache.txt" ]; then
        emcmake cmake -S "$VZ_ROOT" -B "$VZ_WEB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
    fi
    cmake --build "$VZ_WEB_BUILD" -j "$VZ_JOBS" "$@"
}

# The C++ files keep the layout of the project's .clang-format. The check uses one fixed
# clang-format release, since releases differ in small points of layout; where a distribution
# no longer has it, the check is skipped with a note rather than failing on another release's
# opinions.
VZ_FORMAT_TOOL=clang-format-14

vz_check_format() {
    if ! command -v "$VZ_FORMAT_TOOL" >/dev/null 2>&1; then
        vz_sudo apt-get update -q
        if apt-cache show "$VZ_FORMAT_TOOL" >/dev/null 2>&1; then
            DEBIAN_FRONTEND=noninteractive vz_sudo apt-get install -y -q --no-install-recommends "$VZ_FORMAT_TOOL"
        else
            echo "Formatting not checked: this distribution has no $VZ_FORMAT_TOOL."
            return 0
        fi
    fi
    local files
    files=$(cd "$VZ_ROOT" && find app bench board controls game lang platform tests tools ui window \
        -name node_modules -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
    (cd "$VZ_ROOT" && echo "$files" | xargs "$VZ_FORMAT_TOOL" --dry-run --Werror) || {
        echo "Some C++ files are not formatted: run $VZ_FORMAT_TOOL -i on them." >&2
        return 1
    }
    echo "All $(echo "$files" | wc -l) C++ files are formatted."
}
