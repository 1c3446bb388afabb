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


def plus_badge(p, colour=GREEN):
    """The same command for every plan (or every row): a small plus."""
    return p.circle(18, 18, 5, colour).lines([(18, 15), (18, 21)], PAPER, 1.8).lines([(15, 18), (21, 18)], PAPER, 1.8)


def printer(p):
    p.rect(7, 3, 17, 9, PAPER).frame(7, 3, 17, 9, INK, 1.2)
    p.rect(3, 9, 21, 17, (170, 175, 185)).frame(3, 9, 21, 17, INK, 1.2)
    return p.rect(7, 14, 17, 21, PAPER).frame(7, 14, 17, 21, INK, 1.2).lines([(9, 17), (15, 17)], GREY, 1)


def lettered(p, text_lines, colour):
    """A sheet with a coloured band, for file kinds (PDF, DXF)."""
    sheet(p, 4, 2, 20, 22).rect(4, 12, 20, 19, colour)
    for seg in text_lines:
        p.lines(seg, PAPER, 1.4)
    return p


def label(p):
    p.poly([(3, 7), (16, 7), (21, 12), (16, 17), (3, 17)], (250, 235, 170)).lines(
        [(3, 7), (16, 7), (21, 12), (16, 17), (3, 17), (3, 7)], INK, 1.2)
    return p.circle(16, 12, 1.6, INK).lines([(6, 10.5), (12, 10.5)], GREY, 1).lines([(6, 13.5), (12, 13.5)], GREY, 1)


def boards(p):
    for i, c in enumerate([(205, 160, 110), (225, 185, 130), (240, 205, 150)]):
        y = 15 - i * 5
        p.poly([(3, y), (15, y), (21, y - 4), (9, y - 4)], c).lines([(3, y), (15, y), (21, y - 4), (9, y - 4), (3, y)], INK, 1)
        p.rect(3, y, 15, y + 2.5, (c[0] - 40, c[1] - 40, c[2] - 40))
    return p


def lens_sign(p, plus):
    magnifier(p)
    p.lines([(7, 10), (13, 10)], INK, 1.8)
    if plus:
        p.lines([(10, 7), (10, 13)], INK, 1.8)
    return p


def letter_sign(p, plus):
    p.lines([(3, 20), (8, 6), (13, 20)], INK, 2.4).lines([(5, 15), (11, 15)], INK, 2)
    p.lines([(15, 8), (21, 8)], BLUE, 2)
    if plus:
        p.lines([(18, 5), (18, 11)], BLUE, 2)
    return p


def bar_arrow(p, right, double=False, bar=False):
    def tri(x0, d):
        return [(x0, 5), (x0 + d * 8, 12), (x0, 19)]
    d = 1 if right else -1
    start = 6 if right else 18
    if double:
        p.poly(tri(start - d * 3, d), BLUE).poly(tri(start + d * 4, d), BLUE)
    else:
        p.poly(tri(start, d), BLUE)
    if bar:
        x = 19.5 if right else 4.5
        p.lines([(x, 5), (x, 19)], INK, 2.4)
    return p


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
    yield "video", Picture().poly([(2, 6), (22, 6), (22, 18), (2, 18)], RED).poly([(9, 8.5), (16, 12), (9, 15.5)], PAPER)
    yield "colonne", Picture().rect(2, 4, 22, 20, PAPER).frame(2, 4, 22, 20, INK, 1.2).lines([(9, 4), (9, 20)], INK, 1.2).lines(
        [(15, 4), (15, 20)], INK, 1.2).lines([(4, 12), (7.5, 12)], BLUE, 1.5).lines([(16.5, 12), (20, 12)], BLUE, 1.5)

    # Tool bars of the main window and of the other windows
    yield "ottimizza", sheet(Picture(), 3, 3, 17, 21).lines([(3, 10), (17, 10)], GREY, 1.2).lines([(10, 10), (10, 21)], GREY, 1.2).poly(
        [(13, 9), (22, 15), (13, 21)], GREEN)
    yield "scelta", Picture().rect(3, 3, 21, 21, PAPER).frame(3, 3, 21, 21, INK, 1.2).lines([(6, 8), (8, 10), (11, 6)], GREEN, 1.8).lines(
        [(13, 8), (18, 8)], INK, 1.4).lines([(6, 15), (8, 17), (11, 13)], GREEN, 1.8).lines([(13, 15), (18, 15)], INK, 1.4)
    yield "rapida", Picture().poly([(14, 2), (5, 14), (11, 14), (9, 22), (19, 9), (13, 9)], FOLDER).lines(
        [(14, 2), (5, 14), (11, 14), (9, 22), (19, 9), (13, 9), (14, 2)], INK, 1)
    yield "stop", Picture().poly([(8, 2), (16, 2), (22, 8), (22, 16), (16, 22), (8, 22), (2, 16), (2, 8)], RED).rect(7, 10.5, 17, 13.5, PAPER)
    yield "prova", Picture().poly([(9, 3), (15, 3), (15, 9), (21, 20), (3, 20), (9, 9)], (210, 230, 245)).lines(
        [(9, 3), (9, 9), (3, 20), (21, 20), (15, 9), (15, 3)], INK, 1.3).poly([(6, 15), (18, 15), (20.5, 19.5), (3.5, 19.5)], GREEN)
    yield "nuovo", sheet(Picture(), 4, 3, 17, 21).poly([(19, 2), (20.2, 5.5), (23.5, 6), (21, 8.5), (21.5, 12), (19, 10), (16.5, 12),
                                                       (17, 8.5), (14.5, 6), (17.8, 5.5)], FOLDER)
    yield "stampa", printer(Picture())
    yield "stampa_tutti", plus_badge(printer(Picture()))
    yield "pdf", lettered(Picture(), [[(7, 18), (7, 13.5), (9, 13.5), (9, 15.5), (7, 15.5)], [(11, 13.5), (11, 18), (13, 17), (13, 14.5), (11, 13.5)],
                                      [(17, 13.5), (15, 13.5), (15, 18)], [(15, 15.7), (16.5, 15.7)]], RED)
    yield "pdf_tutti", plus_badge(lettered(Picture(), [], RED))
    yield "dxf", lettered(Picture(), [[(6, 13.5), (6, 18), (8, 17), (8, 14.5), (6, 13.5)], [(10, 13.5), (13, 18)], [(13, 13.5), (10, 18)],
                                      [(18, 13.5), (15, 13.5), (15, 18)], [(15, 15.7), (17, 15.7)]], BLUE)
    yield "dxf_tutti", plus_badge(lettered(Picture(), [], BLUE))
    yield "etichette", label(Picture())
    yield "etichette_tabella", plus_badge(label(Picture()), BLUE)
    yield "riepilogo", sheet(Picture()).lines([(8, 7), (16, 7)], INK, 1.6).lines([(8, 11), (16, 11)], GREY, 1.2).lines(
        [(8, 14), (16, 14)], GREY, 1.2).lines([(8, 17), (13, 17)], GREY, 1.2)
    yield "controllo", table(Picture(), 2, 2, 17, 17).circle(17, 17, 6, GREEN).lines([(14, 17), (16.5, 19.5), (20.5, 14.5)], PAPER, 2)
    yield "costi", Picture().circle(12, 12, 9.5, FOLDER).circle(12, 12, 9.5, INK, 1.2).lines(
        [(16, 7.5), (13, 6.5), (9.5, 8), (8, 12), (9.5, 16), (13, 17.5), (16, 16.5)], INK, 1.8).lines([(6, 10.5), (13, 10.5)], INK, 1.4).lines(
        [(6, 13.5), (13, 13.5)], INK, 1.4)
    yield "materiali", boards(Picture())
    yield "parametri", Picture().lines([(3, 6), (21, 6)], GREY, 1.5).lines([(3, 12), (21, 12)], GREY, 1.5).lines([(3, 18), (21, 18)], GREY, 1.5).rect(
        13, 3, 17, 9, BLUE).rect(6, 9, 10, 15, BLUE).rect(15, 15, 19, 21, BLUE)
    yield "esci", Picture().rect(4, 3, 14, 21, (205, 160, 110)).frame(4, 3, 14, 21, INK, 1.2).circle(11.5, 12, 1, INK).poly(
        [(23, 12), (17, 6), (17, 10), (12, 10), (12, 14), (17, 14), (17, 18)], RED)
    yield "menu", Picture().lines([(4, 6), (20, 6)], INK, 2.4).lines([(4, 12), (20, 12)], INK, 2.4).lines([(4, 18), (20, 18)], INK, 2.4)
    yield "attiva", Picture().rect(2, 7, 22, 17, (200, 200, 205)).frame(2, 7, 22, 17, INK, 1.2).rect(2, 7, 12, 17, GREEN).circle(
        17, 12, 3.5, PAPER)
    yield "disattiva", Picture().rect(2, 7, 22, 17, (200, 200, 205)).frame(2, 7, 22, 17, INK, 1.2).circle(7, 12, 3.5, PAPER).circle(
        7, 12, 3.5, GREY, 1)
    yield "importa", sheet(Picture(), 9, 3, 21, 21).poly([(15, 12), (9, 6), (9, 10), (2, 10), (2, 14), (9, 14), (9, 18)], GREEN)
    yield "colori", Picture().circle(12, 12, 9.5, PAPER).circle(12, 12, 9.5, INK, 1.2).circle(8, 8, 2.2, RED).circle(14, 6.5, 2.2, GREEN).circle(
        18, 11, 2.2, BLUE).circle(7, 14, 2.2, FOLDER).circle(14, 16, 3, (255, 255, 255, )).circle(14, 16, 3, INK, 1)
    yield "codice_barre", Picture().rect(2, 4, 22, 20, PAPER).lines([(4, 6), (4, 18)], INK, 1.5).lines([(6.5, 6), (6.5, 18)], INK, 0.8).lines(
        [(8.5, 6), (8.5, 18)], INK, 1.8).lines([(11, 6), (11, 18)], INK, 0.8).lines([(13, 6), (13, 18)], INK, 1.5).lines(
        [(15.5, 6), (15.5, 18)], INK, 0.8).lines([(17.5, 6), (17.5, 18)], INK, 1.8).lines([(20, 6), (20, 18)], INK, 1)
    yield "bordatura", Picture().rect(3, 6, 21, 18, (240, 205, 150)).lines([(3, 6), (21, 6)], RED, 2.6).lines([(3, 18), (21, 18)], RED, 2.6).frame(
        3, 6, 21, 18, INK, 1)
    yield "commessa", Picture().rect(5, 4, 19, 22, (205, 160, 110)).rect(7, 6, 17, 20, PAPER).rect(9, 2, 15, 6, GREY).lines(
        [(9, 10), (15, 10)], INK, 1.2).lines([(9, 13), (15, 13)], INK, 1.2).lines([(9, 16), (13, 16)], INK, 1.2)
    yield "lingua", Picture().circle(12, 12, 9.5, (200, 230, 250)).circle(12, 12, 9.5, BLUE, 1.4).lines([(2.5, 12), (21.5, 12)], BLUE, 1.2).lines(
        [(12, 2.5), (12, 21.5)], BLUE, 1.2).circle(12, 12, 5, BLUE, 1.2)
    yield "aiuto", Picture().circle(12, 12, 9.5, BLUE).lines(
        [(8.5, 9), (9, 6.8), (10.5, 5.5), (12.5, 5.2), (14.5, 5.9), (15.6, 7.6), (15.4, 9.6), (14, 11), (12.3, 12.2), (12, 14.5)],
        PAPER, 2.2).circle(12, 18, 1.5, PAPER)
    yield "primo", bar_arrow(Picture(), False, bar=True)
    yield "precedente_diverso", bar_arrow(Picture(), False, double=True)
    yield "precedente_piano", bar_arrow(Picture(), False)
    yield "successivo_piano", bar_arrow(Picture(), True)
    yield "successivo_diverso", bar_arrow(Picture(), True, double=True)
    yield "ultimo", bar_arrow(Picture(), True, bar=True)
    yield "zoom_meno", lens_sign(Picture(), False)
    yield "zoom_piu", lens_sign(Picture(), True)
    yield "zoom", magnifier(Picture()).lines([(7, 12.5), (13, 7.5)], INK, 1.2).circle(7.5, 8, 1.2, INK).circle(12.5, 12, 1.2, INK)
    yield "carattere_meno", letter_sign(Picture(), False)
    yield "carattere_piu", letter_sign(Picture(), True)
    yield "anteprima", sheet(Picture(), 3, 2, 15, 18).lines([(6, 6), (12, 6)], GREY, 1.2).lines([(6, 9), (12, 9)], GREY, 1.2).circle(
        15, 15, 5, (220, 235, 250)).circle(15, 15, 5, INK, 1.8).lines([(18.5, 18.5), (22, 22)], INK, 2.6)
    yield "catalogo", Picture().rect(2, 2, 10, 10, PAPER).frame(2, 2, 10, 10, INK, 1).rect(14, 2, 22, 10, PAPER).frame(14, 2, 22, 10, INK, 1).rect(
        2, 14, 10, 22, PAPER).frame(2, 14, 10, 22, INK, 1).rect(14, 14, 22, 22, PAPER).frame(14, 14, 22, 22, INK, 1).rect(3, 3, 6, 9, BLUE).rect(
        15, 3, 21, 6, BLUE).rect(3, 15, 9, 18, BLUE).rect(15, 15, 18, 21, BLUE)
    yield "riduci", Picture().rect(2, 3, 22, 21, PAPER).frame(2, 3, 22, 21, INK, 1.2).rect(2, 13, 22, 21, (200, 215, 235)).frame(
        2, 13, 22, 21, INK, 1.2).poly([(12, 11), (16, 6), (8, 6)], BLUE)
    yield "copia", sheet(Picture(), 3, 2, 14, 16).rect(9, 8, 21, 22, PAPER).frame(9, 8, 21, 22, INK, 1.2)
    yield "calcola", Picture().rect(4, 2, 20, 22, (190, 195, 205)).frame(4, 2, 20, 22, INK, 1.2).rect(6.5, 4.5, 17.5, 8.5, PAPER).rect(
        6.5, 11, 9.5, 13.5, INK).rect(10.5, 11, 13.5, 13.5, INK).rect(14.5, 11, 17.5, 13.5, INK).rect(6.5, 15.5, 9.5, 18, INK).rect(
        10.5, 15.5, 13.5, 18, INK).rect(14.5, 15.5, 17.5, 20, GREEN)
    yield "esporta", sheet(Picture(), 3, 3, 15, 21).poly([(23, 12), (17, 6), (17, 10), (10, 10), (10, 14), (17, 14), (17, 18)], GREEN)
    yield "esporta_tutti", plus_badge(sheet(Picture(), 3, 3, 15, 21).poly(
        [(23, 12), (17, 6), (17, 10), (10, 10), (10, 14), (17, 14), (17, 18)], GREEN), BLUE)
    yield "troncatrice", Picture().rect(2, 15, 22, 19, (200, 200, 205)).frame(2, 15, 22, 19, INK, 1).circle(
        12, 8, 6, (220, 220, 225)).circle(12, 8, 6, INK, 1.2).circle(12, 8, 1.5, INK).lines([(12, 14), (12, 20)], RED, 1.6)
    yield "macchina", Picture().rect(2, 8, 22, 21, (190, 195, 205)).frame(2, 8, 22, 21, INK, 1.2).rect(5, 11, 13, 17, (200, 230, 250)).frame(
        5, 11, 13, 17, INK, 1).circle(17.5, 14, 2, GREEN).lines([(8, 3), (8, 8)], INK, 1.6).lines([(16, 3), (16, 8)], INK, 1.6)
    yield "aggiorna_materiali", plus_badge(boards(Picture()))
    # The interface languages, for the language item of the main menu.
    for nome, bande, verticali in (("it", [(0, 146, 70), PAPER, (206, 43, 55)], True),
                                   ("es", [(198, 11, 30), (255, 196, 0), (198, 11, 30)], False),
                                   ("fr", [(0, 85, 164), PAPER, (239, 65, 53)], True),
                                   ("de", [INK, (221, 0, 0), (255, 206, 0)], False)):
        p = Picture()
        for i, colore in enumerate(bande):
            if verticali:
                p.rect(2 + i * 20 / 3, 5, 2 + (i + 1) * 20 / 3, 19, colore)
            else:
                p.rect(2, 5 + i * 14 / 3, 22, 5 + (i + 1) * 14 / 3, colore)
        yield "lingua_" + nome, p.frame(2, 5, 22, 19, GREY, 1)
    yield "lingua_en", Picture().rect(2, 5, 22, 19, (1, 33, 105)).lines([(2, 5), (22, 19)], PAPER, 3).lines(
        [(2, 19), (22, 5)], PAPER, 3).lines([(2, 5), (22, 19)], (200, 16, 46), 1.2).lines([(2, 19), (22, 5)], (200, 16, 46), 1.2).rect(
        10, 5, 14, 19, PAPER).rect(2, 10, 22, 14, PAPER).rect(11, 5, 13, 19, (200, 16, 46)).rect(2, 11, 22, 13, (200, 16, 46)).frame(
        2, 5, 22, 19, GREY, 1)
    yield "incolla", Picture().rect(3, 4, 17, 22, (205, 160, 110)).rect(7, 2, 13, 6, GREY).rect(10, 9, 21, 22, PAPER).frame(
        10, 9, 21, 22, INK, 1.2).lines([(13, 13), (18, 13)], GREY, 1).lines([(13, 16), (18, 16)], GREY, 1).lines([(13, 19), (16, 19)], GREY, 1)
    yield "priorita", Picture().rect(2, 12, 8, 21, GREY).rect(9, 6, 15, 21, FOLDER).rect(16, 15, 22, 21, (205, 160, 110)).frame(
        2, 12, 8, 21, INK, 1).frame(9, 6, 15, 21, INK, 1).frame(16, 15, 22, 21, INK, 1).lines([(12, 9), (12, 13)], INK, 1.6)
    yield "modifica", Picture().poly([(17, 3), (21, 7), (9, 19), (5, 19), (5, 15)], FOLDER).lines(
        [(17, 3), (21, 7), (9, 19), (5, 19), (5, 15), (17, 3)], INK, 1.2).lines([(14, 6), (18, 10)], INK, 1).lines([(3, 21.5), (21, 21.5)], BLUE, 1.5)
    yield "funzione", arrow_up(Picture(), BLUE, cx=6, top=3, bottom=21).lines([(19, 4), (16, 3.5), (14.5, 6), (13, 20), (11, 21.5), (9.5, 21)], INK, 2).lines(
        [(11.5, 10), (18, 10)], INK, 1.8)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "pictures")
    os.makedirs(folder, exist_ok=True)
    for name, picture in pictures():
        picture.png(os.path.join(folder, name + ".png"))


if __name__ == "__main__":
    main()
