#!/usr/bin/env python3
"""wnlink-bench-memory: the real WnLink's resident memory, idle and after a
flood of discovery replies followed by Refresh.

Run by hand, inside a private network namespace with only loopback (the
program broadcasts), on an X server of its own (Xvfb, started here):

  unshare -rn sh -c 'ip link set lo up && exec "$0" "$@"' \\
      python3 bench/benchMemoryWnLink.py build/release/bin

Steps: start WnLink (its networks restricted to loopback through
VEK_NETWORKS, the loopback network selected), wait --idle seconds and read
its peak and current resident size; send --flood broadcast Ethernet replies
from --devices devices (each from an address of its own, 127.0.20.1
onwards, a part at a time) to the program's discovery socket, wait until
the program is idle (its socket read empty, no CPU used for 3 s) and read
again; click Refresh of the device list (xdotool, at --refresh x,y on the
Xvfb screen of --screen: 387,639 for the window at 1366x768 as it is now),
wait until idle and read again. Prints one line per step: step, VmHWM KiB
(peak), VmRSS KiB, RssAnon KiB.
"""

import argparse
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time


def status(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            if key in ("VmHWM", "VmRSS", "RssAnon", "RssFile", "RssShmem"):
                fields[key] = int(value.split()[0])
    return fields


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        parts = f.read().rsplit(")", 1)[1].split()
    return int(parts[11]) + int(parts[12])


def wait_idle(pid, quiet=3.0, timeout=300.0):
    """Until the program's discovery socket is read empty and the program
    used no CPU for `quiet` seconds (a tick or two allowed for its
    timers)."""
    start = time.monotonic()
    last = cpu_ticks(pid)
    since = time.monotonic()
    while time.monotonic() - start < timeout:
        time.sleep(0.25)
        now = cpu_ticks(pid)
        if now - last > 2 or socket_queue(pid) > 0:
            last = now
            since = time.monotonic()
        elif time.monotonic() - since >= quiet:
            return True
    return False


def socket_inodes(pid):
    inodes = set()
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            target = os.readlink(f"/proc/{pid}/fd/{fd}")
        except OSError:
            continue
        if target.startswith("socket:["):
            inodes.add(target[8:-1])
    return inodes


def socket_queue(pid):
    """Bytes waiting in the program's UDP sockets."""
    inodes = socket_inodes(pid)
    waiting = 0
    with open("/proc/net/udp") as f:
        next(f)
        for line in f:
            parts = line.split()
            if parts[9] in inodes:
                waiting += int(parts[4].split(":")[1], 16)
    return waiting


def discovery_port(pid):
    """The UDP port of the program's socket bound to 127.0.0.1."""
    inodes = socket_inodes(pid)
    with open("/proc/net/udp") as f:
        next(f)
        for line in f:
            parts = line.split()
            address, port = parts[1].split(":")
            if parts[9] in inodes and address == "0100007F":
                return int(port, 16)
    return None


def reply(device):
    """A broadcast Ethernet reply: MAC 02:00:00:00:hi:lo, its address."""
    payload = bytearray(44)
    payload[1:1 + 8] = b"flood%03d" % (device % 1000)
    payload[17] = 0x02
    payload[21] = device >> 8
    payload[22] = device & 0xFF
    payload[23:27] = socket.inet_aton(address(device))
    payload[27:31] = socket.inet_aton("255.0.0.0")
    return struct.pack(">H", 4 + len(payload)) + bytes([0x80, 0x00]) + bytes(payload)


def address(device):
    return "127.0.%d.%d" % (20 + device // 250, 1 + device % 250)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin", help="folder of WnLink and WnLinkPlugins")
    parser.add_argument("--idle", type=float, default=10.0)
    parser.add_argument("--flood", type=int, default=5000)
    parser.add_argument("--devices", type=int, default=2000)
    parser.add_argument("--part", type=int, default=250)
    parser.add_argument("--screen", default="1366x768")
    parser.add_argument("--refresh", default="", help="x,y of Refresh in the screen")
    parser.add_argument("--probe-trim", action="store_true",
                        help="after the last step, have the program call malloc_trim(0) (gdb) and read again")
    parser.add_argument("--platform", default="xcb", help="xcb (Xvfb) or offscreen (no Refresh)")
    args = parser.parse_args()

    scratch = tempfile.mkdtemp(prefix="wnlink-memory.")
    env = dict(os.environ)
    for name in ("home", "config", "data", "cache", "runtime"):
        os.makedirs(os.path.join(scratch, name), mode=0o700)
    env.update(HOME=f"{scratch}/home", XDG_CONFIG_HOME=f"{scratch}/config", XDG_DATA_HOME=f"{scratch}/data",
               XDG_CACHE_HOME=f"{scratch}/cache", XDG_RUNTIME_DIR=f"{scratch}/runtime", TMPDIR=scratch,
               VEK_NETWORKS="loopback,ethernet,127.0.0.1,127.255.255.255", QT_QPA_PLATFORM=args.platform)
    xvfb = None
    if args.platform == "xcb":
        display = ":%d" % (90 + os.getpid() % 100)
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", args.screen + "x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        env["DISPLAY"] = display
        time.sleep(1.5)
    program = subprocess.Popen([os.path.join(os.path.abspath(args.bin), "WnLink")], cwd=scratch, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    rows = []
    try:
        time.sleep(args.idle)
        wait_idle(program.pid)
        rows.append(("idle", status(program.pid)))
        if os.environ.get("WNLINK_MEMORY_SMAPS"):
            shutil.copy(f"/proc/{program.pid}/smaps", os.environ["WNLINK_MEMORY_SMAPS"])

        port = discovery_port(program.pid)
        if port is None:
            print("no discovery socket on 127.0.0.1", file=sys.stderr)
            return 1
        sent = 0
        while sent < args.flood:
            for _ in range(min(args.part, args.flood - sent)):
                device = sent % args.devices
                with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
                    s.bind((address(device), 0))
                    s.sendto(reply(device), ("127.0.0.1", port))
                sent += 1
            time.sleep(0.05)
        wait_idle(program.pid)
        rows.append(("flood", status(program.pid)))

        if args.refresh and xvfb:
            x, y = args.refresh.split(",")
            subprocess.run(["xdotool", "mousemove", x, y, "click", "1"], env=env, check=True)
            time.sleep(1)
            wait_idle(program.pid)
            rows.append(("refresh", status(program.pid)))
        if args.probe_trim:
            subprocess.run(["gdb", "-p", str(program.pid), "-batch", "-ex", "call (int) malloc_trim(0)"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1)
            rows.append(("malloc_trim", status(program.pid)))
        if xvfb and os.environ.get("WNLINK_MEMORY_SHOT"):
            subprocess.run(["import", "-window", "root", os.environ["WNLINK_MEMORY_SHOT"]], env=env)
    finally:
        program.terminate()
        program.wait(10)
        if xvfb:
            xvfb.terminate()
            xvfb.wait(10)
        shutil.rmtree(scratch, ignore_errors=True)
    print("step\tpeak_kib\tresident_kib\tanonymous_kib\tfile_kib\tshared_kib")
    for step, fields in rows:
        print("%s\t%d\t%d\t%d\t%d\t%d" % (step, fields["VmHWM"], fields["VmRSS"], fields["RssAnon"],
                                         fields["RssFile"], fields["RssShmem"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
