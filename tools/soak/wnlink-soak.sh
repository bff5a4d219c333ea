#!/bin/sh
# The device manager for a bounded time on a loopback network where
# simulated devices come and go; prints a row a minute and a summary, and
# exits 0 only when the list ends right and nothing stalled.
#
#   tools/soak/wnlink-soak.sh <build-dir> [minutes] [seed]
#
# It runs in a private network namespace with only loopback (the manager
# broadcasts), offscreen, at low priority, in a scratch home; the run
# button starts the configuration program from <build-dir>/bin.
# WNLINK_SOAK_NICE sets its niceness (10 by default): on a busy machine a
# low priority keeps it waiting for the processor, and those waits show
# as stalls (each stall line gives the processor time the loop used).
# WNLINK_SOAK_PACE sets the milliseconds between two actions (300 by
# default); WNLINK_SOAK_WRAP a command the soak runs under, inside the
# namespace (a heap profiler, for example: "heaptrack -o /tmp/soak");
# with WNLINK_SOAK_QUICK_EXIT set the soak leaves at once after its check,
# so what the manager still holds shows as not freed.
set -eu
build=$(cd "${1:?build directory}" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wnlink-soak.XXXXXX")
mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/cache" "$scratch/runtime" "$scratch/bin"
chmod 700 "$scratch/runtime"
# The program looks for its plug-ins beside its own file (not a link).
ln "$build/tools/soak/wnlink-soak" "$scratch/bin/wnlink-soak" 2>/dev/null || cp "$build/tools/soak/wnlink-soak" "$scratch/bin/"
ln -s "$build/bin/WnLinkPlugins" "$scratch/bin/WnLinkPlugins"
cd "$scratch"
exec env HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch" \
    QT_QPA_PLATFORM=offscreen VEK_NETWORKS="lab,ethernet,127.0.0.1,127.255.255.255" \
    WNLINK_SOAK_MINUTES="${2:-20}" WNLINK_SOAK_SEED="${3:-}" WNLINK_SOAK_PROGRAMS="$build/bin" \
    nice -n "${WNLINK_SOAK_NICE:-10}" unshare -rn sh -c 'ip link set lo up && exec ${WNLINK_SOAK_WRAP:-} "$0" "$@"' \
    "$scratch/bin/wnlink-soak"
