#!/usr/bin/python3
"""Whether the second screen of a desktop screenshot shows the first screen's picture.

  mirror_match.py SHOT.png W1 H1 W2 H2   (the two screens side by side, the first at 0,0)

The cover paints the picture scaled to fit and centred; both are sampled on a grid and
compared. Prints the mean difference (0..255) and exits 0 when it is small. Standard library
only: it reads 8-bit, non-interlaced PNG files.
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace or colour not in (2, 6):
                raise ValueError("unsupported PNG")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def main():
    path = sys.argv[1]
    w1, h1, w2, h2 = (int(v) for v in sys.argv[2:6])
    _, _, ch, rows = read_png(path)
    scale = min(w2 / w1, h2 / h1)
    fw, fh = w1 * scale, h1 * scale
    ox, oy = w1 + (w2 - fw) / 2, (h2 - fh) / 2
    total, n = 0, 0
    for gy in range(48):
        for gx in range(64):
            u, v = (gx + 0.5) / 64, (gy + 0.5) / 48
            a = rows[int(v * h1)][int(u * w1) * ch:int(u * w1) * ch + 3]
            b = rows[int(oy + v * fh)][int(ox + u * fw) * ch:int(ox + u * fw) * ch + 3]
            total += sum(abs(int(x) - int(y)) for x, y in zip(a, b)) / 3
            n += 1
    mean = total / n
    print("mean difference %.1f" % mean)
    return 0 if mean < 24 else 1


if __name__ == "__main__":
    sys.exit(main())
