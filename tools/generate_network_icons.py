#!/usr/bin/env python3
"""Draws the network type icons of the device manager's network table.

Usage: python3 tools/generate_network_icons.py [output folder]
The default output folder is resources/pixmaps/networks of this repository.
Each icon is drawn once as a shape; the normal picture fills it with the
light grey of the dark look, the selected variant with its orange. Only the
standard library is used; the pictures are committed, so the build does not
run this script.
"""

import math
import os
import struct
import sys
import zlib

SIZE = 20           # pixels per side
SAMPLES = 8         # sub-samples per pixel and axis, for smooth edges

NORMAL = (200, 200, 200)
SELECTED = (255, 140, 0)


def box(x, y, left, top, right, bottom):
    return left <= x <= right and top <= y <= bottom


def cable(x, y):
    """A network socket: a frame with a latch notch and four contacts."""
    outer = box(x, y, 2.5, 3.5, 17.5, 16.5)
    inner = box(x, y, 4.3, 5.3, 15.7, 14.7)
    frame = outer and not inner
    latch = box(x, y, 7.0, 12.0, 13.0, 14.7)
    contacts = any(box(x, y, c - 0.6, 6.6, c + 0.6, 9.6) for c in (6.5, 8.83, 11.17, 13.5))
    return frame or latch or contacts


def wifi(x, y):
    """A dot and three arcs opening upwards."""
    cx, cy = 10.0, 16.0
    dx, dy = x - cx, y - cy
    distance = math.hypot(dx, dy)
    if distance <= 1.9:
        return True
    if dy >= 0 or abs(dx) > -dy * 1.05:
        return False
    return any(abs(distance - r) <= 0.95 for r in (5.0, 9.0, 13.0))


SHAPES = [("icon_cable_network", cable), ("icon_wifi_network", wifi)]


def render(shape, colour):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # filter type "none"
        for px in range(SIZE):
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    if shape(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES):
                        covered += 1
            alpha = int(round(255 * covered / (SAMPLES * SAMPLES)))
            row += bytes(list(colour) + [alpha]) if alpha else bytes([0, 0, 0, 0])
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(pixels):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "resources", "pixmaps", "networks")
    os.makedirs(folder, exist_ok=True)
    for name, shape in SHAPES:
        for suffix, colour in (("", NORMAL), ("_selected", SELECTED)):
            path = os.path.join(folder, name + suffix + ".png")
            with open(path, "wb") as out:
                out.write(png(render(shape, colour)))
            print(path)


if __name__ == "__main__":
    main()
