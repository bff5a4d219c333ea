#!/usr/bin/env python3
"""Draws the connector LEDs of the connection panel as small round PNGs.

Usage: python3 tools/generate_led_pictures.py [output folder]
The default output folder is resources/pixmaps/inputs of this repository.
Only the standard library is used; the pictures are committed, so the build
does not run this script.
"""

import math
import os
import struct
import sys
import zlib

SIZE = 16           # pixels per side
SAMPLES = 8         # sub-samples per pixel and axis, for smooth edges
RADIUS = 7.25       # outer radius of the LED, in pixels
RIM = 1.1           # width of the darker rim

# Base colours, in the order of the LED colour indices 0 to 6.
COLOURS = [
    ("gray", (136, 136, 136)),
    ("red", (220, 32, 32)),
    ("green", (36, 196, 48)),
    ("blue", (40, 96, 232)),
    ("cyan", (24, 200, 220)),
    ("magenta", (212, 40, 212)),
    ("yellow", (236, 212, 28)),
]


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(base, x, y):
    """Colour of the LED at (x, y), relative to its centre, inside the disc."""
    distance = math.hypot(x, y)
    if distance > RADIUS - RIM:
        return mix(base, (0, 0, 0), 0.55)
    # Body: darker towards the lower right edge, lit from the upper left.
    body = mix(base, (0, 0, 0), 0.30 * (distance / RADIUS) ** 2)
    glow = max(0.0, 1.0 - math.hypot(x + 2.2, y + 2.4) / 4.2)
    return mix(body, (255, 255, 255), 0.85 * glow ** 1.6)


def render(base):
    rows = []
    centre = SIZE / 2.0
    for py in range(SIZE):
        row = bytearray([0])  # filter type "none"
        for px in range(SIZE):
            covered = 0
            total = [0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES - centre
                    y = py + (sy + 0.5) / SAMPLES - centre
                    if math.hypot(x, y) <= RADIUS:
                        covered += 1
                        colour = shade(base, x, y)
                        for i in range(3):
                            total[i] += colour[i]
            if covered:
                rgb = [min(255, int(round(c / covered))) for c in total]
                alpha = int(round(255 * covered / (SAMPLES * SAMPLES)))
            else:
                rgb, alpha = [0, 0, 0], 0
            row += bytes(rgb + [alpha])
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
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "resources", "pixmaps", "inputs")
    os.makedirs(folder, exist_ok=True)
    for name, base in COLOURS:
        path = os.path.join(folder, name + ".png")
        with open(path, "wb") as out:
            out.write(png(render(base)))
        print(path)


if __name__ == "__main__":
    main()
