#!/usr/bin/env bash
# Set-up of the suite on a Debian machine: installs what is missing, builds,
# and then either runs the configuration application against the device
# simulator ("run") or runs the whole test suite under ASan+UBSan and once
# more in a plain debug build ("test").
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-}
case "$mode" in
    run|test) ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

packages=(g++ cmake ninja-build ccache qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
          libqt5svg5-dev fonts-dejavu-core iproute2 util-linux libxml2-utils)

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=() package
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# The compiler cache lives outside the clone, so fresh clones build fast.
export CCACHE_DIR=${CCACHE_DIR:-/var/cache/tarn40-ccache}
mkdir -p "$CCACHE_DIR" 2>/dev/null || export CCACHE_DIR="$HOME/.cache/tarn40-ccache"
# Paths inside the clone are hashed relative to it, so a clone in another
# folder hits what an earlier clone compiled.
export CCACHE_BASEDIR=$top CCACHE_NOHASHDIR=1

configure_and_build() {
    local dir=$1; shift
    cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
    cmake --build "$dir"
}

install_missing
jobs=$(nproc)

if [ "$mode" = test ]; then
    configure_and_build "$top/build/test" -DCMAKE_BUILD_TYPE=Debug -DVEK_SANITIZE=ON
    (cd "$top/build/test" && ctest -j "$jobs" --timeout 300 --output-on-failure)
    # Once more without sanitizers: they change what uninitialised memory
    # holds, so a test may pass under them and fail in a plain build.
    configure_and_build "$top/build/plain" -DCMAKE_BUILD_TYPE=Debug -DVEK_SANITIZE=OFF
    (cd "$top/build/plain" && ctest -j "$jobs" --timeout 300 --output-on-failure)
else
    # Qt needs a display for the windows; say how to get one instead of
    # letting Qt fail on the platform plug-in.
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        echo "No display: Tarn40 needs one for its windows. Run it under a virtual one," >&2
        echo "  xvfb-run -a bash tools/setup.sh run      (Debian package xvfb)" >&2
        echo "or from a desktop session, or without windows on screen with" >&2
        echo "  QT_QPA_PLATFORM=offscreen bash tools/setup.sh run" >&2
        exit 1
    fi
    configure_and_build "$top/build/run" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_BUILD_TESTS=OFF
    # Both stay on loopback: the simulator binds 127.0.0.2 only, and the
    # application talks to the address it is given.
    "$top/build/run/tools/simulator/tarn40-sim" --bind 127.0.0.2 &
    simulator=$!
    trap 'kill "$simulator" 2>/dev/null; wait "$simulator" 2>/dev/null' EXIT
    sleep 0.5
    if ! kill -0 "$simulator" 2>/dev/null; then
        echo "The device simulator did not start (is 127.0.0.2 port 5002 taken?)" >&2
        exit 1
    fi
    # The telegram trace (log_*.txt) goes to the working directory.
    mkdir -p "$top/build/run/work"
    cd "$top/build/run/work"
    "$top/build/run/programs/Tarn40" --address=127.0.0.2
fi
