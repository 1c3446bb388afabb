#!/usr/bin/env python3
"""Draws the program's picture set (resources/pictures/*.png): small 24 x 24
pictures of the tool and hint-only buttons, made of plain shapes so the set
can be drawn again, changed or extended without a drawing program.

    python3 scripts/draw_pictures.py
"""
import math
import os
import struct
import zlib

SIZE = 24
SS = 4  # samples per pixel each way

INK = (40, 60, 90)
BLUE = (40, 110, 200)
GREEN = (40, 150, 70)
RED = (200, 50, 40)
PAPER = (250, 250, 245)
FOLDER = (230, 180, 60)
GREY = (150, 150, 150)


def inside_polygon(x, y, pts):
    c = False
    n = len(pts)
    for i in range(n):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def seg_dist(x, y, a, b):
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    t = 0 if dx == dy == 0 else max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - x1 - t * dx, y - y1 - t * dy)


class Picture:
    def __init__(self):
        self.shapes = []

    def poly(self, pts, colour):
        self.shapes.append((lambda x, y, p=pts: inside_polygon(x, y, p), colour))
        return self

    def rect(self, x1, y1, x2, y2, colour):
        return self.poly([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], colour)

    def frame(self, x1, y1, x2, y2, colour, w=1.5):
        return self.lines([(x1, y1), (x2, y1), (x2, y2), (x1, y2), (x1, y1)], colour, w)

    def lines(self, pts, colour, w=2.0):
        segs = list(zip(pts, pts[1:]))
        self.shapes.append((lambda x, y, s=segs: any(seg_dist(x, y, a, b) <= w / 2 for a, b in s), colour))
        return self

    def circle(self, cx, cy, r, colour, w=None):
        if w is None:
            self.shapes.append((lambda x, y: math.hypot(x - cx, y - cy) <= r, colour))
        else:
            self.shapes.append((lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= w / 2, colour))
        return self

    def png(self, path):
        rows = []
        for py in range(SIZE):
            row = bytearray([0])
            for px in range(SIZE):
                acc = [0, 0, 0, 0]
                for sy in range(SS):
                    for sx in range(SS):
                        x, y = px + (sx + 0.5) / SS, py + (sy + 0.5) / SS
                        hit = None
                        for test, colour in self.shapes:
                            if test(x, y):
                                hit = colour
                        if hit:
                            acc[0] += hit[0]
                            acc[1] += hit[1]
                            acc[2] += hit[2]
                            acc[3] += 255
                n = SS * SS
                a = acc[3] // n
                if a:
                    k = acc[3] // 255
                    row += bytes([acc[0] // k, acc[1] // k, acc[2] // k, a])
                else:
                    row += bytes(4)
            rows.append(bytes(row))
        raw = b"".join(rows)

        def chunk(kind, data):
            c = struct.pack(">I", len(data)) + kind + data
            return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
        data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(data)


def arrow_up(p, colour, cx=12, top=4, bottom=20):
    p.poly([(cx, top), (cx + 7, top + 8), (cx + 3, top + 8), (cx + 3, bottom), (cx - 3, bottom), (cx - 3, top + 8),
            (cx - 7, top + 8)], colour)
    return p


def arrow_down(p, colour, cx=12, top=4, bottom=20):
    p.poly([(cx, bottom), (cx + 7, bottom - 8), (cx + 3, bottom - 8), (cx + 3, top), (cx - 3, top), (cx - 3, bottom - 8),
            (cx - 7, bottom - 8)], colour)
    return p


def sheet(p, x1=5, y1=3, x2=19, y2=21):
    return p.rect(x1, y1, x2, y2, PAPER).frame(x1, y1, x2, y2, INK, 1.2)


def table(p, x1=3, y1=4, x2=21, y2=20, rows=3, cols=2):
    p.rect(x1, y1, x2, y2, PAPER).rect(x1, y1, x2, y1 + 4, (200, 215, 235)).frame(x1, y1, x2, y2, INK, 1.2)
    for i in range(1, rows + 1):
        y = y1 + 4 + (y2 - y1 - 4) * i / (rows + 1)
        p.lines([(x1, y), (x2, y)], GREY, 1)
    for j in range(1, cols + 1):
        x = x1 + (x2 - x1) * j / (cols + 1)
        p.lines([(x, y1), (x, y2)], GREY, 1)
    return p


def disk(p):
    p.rect(3, 3, 21, 21, BLUE).rect(7, 3, 17, 10, PAPER).rect(6, 14, 18, 21, (220, 225, 235))
    return p.frame(3, 3, 21, 21, INK, 1.2)


def magnifier(p, cx=10, cy=10):
    return p.circle(cx, cy, 6, (220, 235, 250)).circle(cx, cy, 6, INK, 2).lines([(cx + 4.5, cy + 4.5), (21, 21)], INK, 3)


def pictures():
    yield "cartella", Picture().poly([(2, 7), (9, 7), (11, 9), (22, 9), (22, 20), (2, 20)], FOLDER).frame(2, 7, 22, 20, INK, 1.2)
    yield "salva", disk(Picture())
    yield "carica", Picture().poly([(2, 7), (9, 7), (11, 9), (22, 9), (22, 20), (2, 20)], FOLDER).frame(
        2, 7, 22, 20, INK, 1.2).poly([(12, 2), (18, 8), (14, 8), (14, 14), (10, 14), (10, 8), (6, 8)], GREEN)
    yield "titolo", sheet(Picture()).lines([(8, 7), (16, 7)], INK, 2.2).lines([(12, 7), (12, 18)], INK, 2.2)
    yield "tabella", table(Picture())
    yield "immagine", Picture().rect(2, 4, 22, 20, (200, 230, 250)).poly([(2, 20), (9, 11), (14, 17), (17, 14), (22, 20)],
                                                                          GREEN).circle(17, 9, 2.5, FOLDER).frame(2, 4, 22, 20, INK, 1.2)
    yield "inserisci_riga", table(Picture(), 2, 2, 18, 16).circle(17, 17, 6, GREEN).lines([(17, 13.5), (17, 20.5)], PAPER, 2.2).lines(
        [(13.5, 17), (20.5, 17)], PAPER, 2.2)
    yield "cancella_riga", table(Picture(), 2, 2, 18, 16).circle(17, 17, 6, RED).lines([(13.5, 17), (20.5, 17)], PAPER, 2.2)
    yield "carattere", Picture().lines([(4, 21), (10, 3), (16, 21)], INK, 2.6).lines([(6.5, 14), (13.5, 14)], INK, 2.2).lines(
        [(17, 21), (21, 11)], BLUE, 2)
    yield "cestino", Picture().poly([(6, 7), (18, 7), (17, 21), (7, 21)], (210, 210, 215)).frame(6, 7, 18, 21, INK, 1.2).lines(
        [(4, 6), (20, 6)], INK, 2).lines([(10, 3), (14, 3)], INK, 2).lines([(10, 10), (10, 18)], GREY, 1.2).lines(
        [(14, 10), (14, 18)], GREY, 1.2)
    yield "su", arrow_up(Picture(), BLUE)
    yield "giu", arrow_down(Picture(), BLUE)
    yield "precedente", Picture().poly([(3, 12), (12, 4), (12, 9), (21, 9), (21, 15), (12, 15), (12, 20)], BLUE)
    yield "successiva", Picture().poly([(21, 12), (12, 4), (12, 9), (3, 9), (3, 15), (12, 15), (12, 20)], BLUE)
    yield "crescente", Picture().rect(3, 16, 7, 21, INK).rect(9, 11, 13, 21, INK).rect(15, 5, 19, 21, INK).poly(
        [(20, 2), (23, 6), (17, 6)], GREEN)
    yield "decrescente", Picture().rect(3, 5, 7, 21, INK).rect(9, 11, 13, 21, INK).rect(15, 16, 19, 21, INK).poly(
        [(20, 6), (23, 2), (17, 2)], RED)
    yield "cerca", magnifier(Picture())
    yield "continua", magnifier(Picture(), 9, 9).poly([(15, 2), (22, 6), (15, 10)], GREEN)
    yield "zoom_piu", magnifier(Picture()).lines([(7, 10), (13, 10)], INK, 1.8).lines([(10, 7), (10, 13)], INK, 1.8)
    yield "zoom_meno", magnifier(Picture()).lines([(7, 10), (13, 10)], INK, 1.8)
    yield "video", Picture().poly([(2, 6), (22, 6), (22, 18), (2, 18)], RED).poly([(9, 8.5), (16, 12), (9, 15.5)], PAPER)
    yield "colonne", Picture().rect(2, 4, 22, 20, PAPER).frame(2, 4, 22, 20, INK, 1.2).lines([(9, 4), (9, 20)], INK, 1.2).lines(
        [(15, 4), (15, 20)], INK, 1.2).lines([(4, 12), (7.5, 12)], BLUE, 1.5).lines([(16.5, 12), (20, 12)], BLUE, 1.5)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "pictures")
    os.makedirs(folder, exist_ok=True)
    for name, picture in pictures():
        picture.png(os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
