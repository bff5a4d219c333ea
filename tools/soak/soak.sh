#!/bin/sh
# A bounded soak run of Tarn40 against the simulated device, with faults
# injected at random intervals; prints a row a minute and a summary, and
# exits 0 only without crashes, hangs and mismatches.
#
#   tools/soak/soak.sh <build-dir> [--minutes N] [--seed S]
#
# It runs in a private network namespace with only loopback, at low
# priority, from a scratch directory.
set -eu
build=$(cd "${1:?build directory}" && pwd)
shift
cd "$(mktemp -d "${TMPDIR:-/tmp}/tarn40-soak.XXXXXX")"
exec nice -n 10 unshare -n sh -c 'ip link set lo up && exec "$0" "$@"' "$build/tools/soak/tarn40-soak" "$@"
