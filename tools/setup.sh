#!/usr/bin/env bash
# Set-up of the suite on a Debian machine: installs what is missing, builds,
# and then either runs the suite against simulated devices on loopback
# ("run": the device manager and two simulators; "run-tarn40": the
# configuration application alone against one simulator) or runs the whole
# test suite under ASan+UBSan and once more in a plain debug build ("test").
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-}
case "$mode" in
    run|run-tarn40|test) ;;
    *) echo "usage: $0 run|run-tarn40|test" >&2; exit 2 ;;
esac

packages=(g++ cmake ninja-build ccache qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
          libqt5svg5-dev fonts-dejavu-core fonts-wqy-microhei iproute2 util-linux libxml2-utils lld)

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

configure() {
    local dir=$1; shift
    cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
}

configure_and_build() {
    configure "$@"
    cmake --build "$1"
}

install_missing
# Both test builds take about 0.3 GB of cache, but full debug builds of
# development folders share it: at ccache's default 5 GB these evict the test
# builds' objects. The size goes into the cache's own configuration, so that
# every build using the cache keeps to it; a size set by the user wins.
if [ -z "${CCACHE_MAXSIZE:-}" ] && [[ $(ccache --show-config 2>/dev/null) == *"(default) max_size"* ]]; then
    ccache --max-size=20G >/dev/null 2>&1 || true
fi
# VEK_JOBS limits the build's and the test run's parallel jobs.
jobs=${VEK_JOBS:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

if [ "$mode" = test ]; then
    # Line tables only (-g1): enough for the sanitizers' reports and a
    # backtrace, and a tenth of the full debug information, which two hundred
    # test programs would otherwise each carry and link.
    debug=-DCMAKE_CXX_FLAGS_DEBUG=-g1
    configure_and_build "$top/build/test" -DCMAKE_BUILD_TYPE=Debug -DVEK_SANITIZE=ON "$debug"
    (cd "$top/build/test" && ctest -j "$jobs" --timeout 300 --output-on-failure)
    # Once more without sanitizers: they change what uninitialised memory
    # holds, so a test may pass under them and fail in a plain build.
    configure_and_build "$top/build/plain" -DCMAKE_BUILD_TYPE=Debug -DVEK_SANITIZE=OFF "$debug"
    (cd "$top/build/plain" && ctest -j "$jobs" --timeout 300 --output-on-failure)
else
    # Qt needs a display for the windows; say how to get one instead of
    # letting Qt fail on the platform plug-in.
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        echo "No display: the programs need one for their windows. Run them on a virtual screen" >&2
        echo "(Debian packages xvfb, openbox and imagemagick):" >&2
        echo "  Xvfb :47 -screen 0 1366x768x24 -nolisten tcp &" >&2
        echo "  DISPLAY=:47 openbox &" >&2
        echo "  DISPLAY=:47 bash tools/setup.sh $mode" >&2
        echo "  DISPLAY=:47 import -window root /tmp/screen.png   # a screenshot, from any shell" >&2
        echo "or from a desktop session, or without windows on screen with" >&2
        echo "  QT_QPA_PLATFORM=offscreen bash tools/setup.sh $mode" >&2
        exit 1
    fi
    # Only what runs, so that the first window comes up before the
    # benchmarks, galleries and soaks have been compiled (a build of the
    # whole folder builds them).
    configure "$top/build/run" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_BUILD_TESTS=OFF
    cmake --build "$top/build/run" --target WnLink Tarn40 PluginDeviceTarn40 tarn40-sim vek-reaper
    bin=$top/build/run/bin
    # Runs a program until it and every program it started have ended, those
    # started detached from it too (the device manager's configuration
    # programs), so the simulators and the display stay until then.
    reaper=$top/build/run/tools/reaper/vek-reaper
    # Without a session bus the first program to ask for one starts a bus of
    # its own (dbus-launch), which stays until the display ends, and the
    # wait for every program would never end: the run gets a bus that ends
    # with it.
    bus=()
    if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        if command -v dbus-run-session >/dev/null; then
            bus=(dbus-run-session --)
        else
            export DBUS_SESSION_BUS_ADDRESS=disabled:
        fi
    fi
    # The telegram traces (log_*.txt) and the simulators' logs go here.
    work=$top/build/run/work
    mkdir -p "$work"
    cd "$work"

    # Every simulator binds one loopback address only and answers only
    # loopback senders.
    simulators=()
    stop_simulators() {
        local pid
        for pid in "${simulators[@]}"; do
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        done
    }
    trap stop_simulators EXIT
    start_simulator() {
        local address=$1
        "$top/build/run/tools/simulator/tarn40-sim" --bind "$address" --verbose >"$work/sim-$address.log" 2>&1 &
        simulators+=($!)
        sleep 0.5
        if ! kill -0 "${simulators[-1]}" 2>/dev/null; then
            echo "The device simulator on $address did not start (is port 5002 taken?); see $work/sim-$address.log" >&2
            exit 1
        fi
    }

    if [ "$mode" = run-tarn40 ]; then
        start_simulator 127.0.0.2
        "${bus[@]}" "$reaper" "$bin/Tarn40" --address=127.0.0.2
    else
        start_simulator 127.0.0.2
        start_simulator 127.0.0.3
        echo "Simulated devices on 127.0.0.2 and 127.0.0.3; their requests are logged in $work/sim-*.log"
        # The device manager broadcasts its discovery on the networks it
        # lists: only the loopback network, so nothing leaves the machine.
        VEK_NETWORKS="loopback,ethernet,127.0.0.1,127.255.255.255" "${bus[@]}" "$reaper" "$bin/WnLink"
    fi
fi
