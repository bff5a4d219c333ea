#!/bin/sh
# Firmware updates in a row through the firmware manager against the
# simulated device, one random fault each; prints a row per update and the
# resident memory's slope, and exits 0 only when every update ended as its
# fault calls for.
#
#   tools/soak/firmware-soak.sh <build-dir> [--updates N] [--seed S]
#
# It runs in a private network namespace with only loopback, at low
# priority, from a scratch directory.
set -eu
build=$(cd "${1:?build directory}" && pwd)
shift
cd "$(mktemp -d "${TMPDIR:-/tmp}/tarn40-firmware-soak.XXXXXX")"
exec nice -n 10 unshare -rn sh -c 'ip link set lo up && exec "$0" "$@"' "$build/tools/soak/tarn40-firmware-soak" "$@"
