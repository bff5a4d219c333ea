#!/bin/sh
# Runs one test command in a private network namespace that has only
# loopback, in a fresh working directory, with a throw-away home and
# temporary folder, so that no test can reach a real network or a user's
# files, and tests that use the fixed device ports can run side by side.
set -eu
# Every test starts here: as few programs as will do, each costs a start.
case $0 in
*/*) here=${0%/*} ;;
*) here=. ;;
esac
here=$(cd "$here" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/vek-test.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
# Private folders, the runtime folder as it must be (0700).
(umask 077 && mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime" "$work/tmp" "$work/cwd")

export HOME="$work/home"
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
# Lock files and local servers of the test's own: nothing shared with tests
# running beside it.
export TMPDIR="$work/tmp"
# The configuration application's data folder, which its tests never want
# to be a real one.
export TARN40_DATA_DIRECTORY="$work/data-folder"
export QT_QPA_PLATFORM=offscreen
# The system's zone file named, so that it is read once and not at every
# local time conversion (as the programs do for themselves).
export TZ="${TZ-:/etc/localtime}"
# The programs' start-up splash without its pauses; the tests that time
# it take the variable away.
export VEK_SPLASH_STEP_MS="${VEK_SPLASH_STEP_MS-0}"
# The device manager's host networks: loopback only, unless a test says
# otherwise.
export VEK_NETWORKS="${VEK_NETWORKS-loopback,ethernet,127.0.0.1,127.255.255.255}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/lsan.supp:print_suppressions=0}"
cd "$work/cwd"

# As root a plain network namespace; otherwise one inside a user namespace.
uid=
while read -r key real effective rest; do
    if [ "$key" = "Uid:" ]; then
        uid=$effective
        break
    fi
done < /proc/self/status
if [ "$uid" = 0 ]; then
    isolate="unshare -n"
else
    isolate="unshare -rn"
fi

rc=0
$isolate sh -c 'ip link set lo up && exec "$0" "$@"' "$@" || rc=$?
exit $rc
