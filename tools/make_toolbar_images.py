#!/usr/bin/env python3
"""Draws the main window's 42 toolbar images (16 x 16, 16 colours) as PNG
files and writes the Qt resource file that lists them in image-list order."""
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "src", "main_window", "ui")
DIR = os.path.join(OUT, "toolbar_images")

# The 16-colour palette.
K, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)


class Img:
    def __init__(self):
        self.p = [[None] * 16 for _ in range(16)]

    def px(self, x, y, c):
        if 0 <= x < 16 and 0 <= y < 16:
            self.p[y][x] = c

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.px(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def rect(self, x0, y0, x1, y1, c, fill=None):
        if fill is not None:
            for y in range(y0, y1 + 1):
                for x in range(x0, x1 + 1):
                    self.px(x, y, fill)
        self.line(x0, y0, x1, y0, c)
        self.line(x0, y1, x1, y1, c)
        self.line(x0, y0, x0, y1, c)
        self.line(x1, y0, x1, y1, c)

    def circle(self, cx, cy, r, c, part=None, fill=None):
        import math
        if fill is not None:
            for y in range(16):
                for x in range(16):
                    if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                        self.px(x, y, fill)
        steps = 96
        for i in range(steps):
            a = 2 * math.pi * i / steps
            if part and not (part[0] <= a <= part[1]):
                continue
            self.px(round(cx + r * math.cos(a)), round(cy - r * math.sin(a)), c)

    def arrow_head(self, x, y, d, c):
        # d: 'r', 'l', 'u', 'd'
        for i in range(4):
            for j in range(-i, i + 1):
                if d == "r":
                    self.px(x - i, y + j, c)
                elif d == "l":
                    self.px(x + i, y + j, c)
                elif d == "u":
                    self.px(x + j, y + i, c)
                else:
                    self.px(x + j, y - i, c)

    def png(self):
        raw = b""
        for row in self.p:
            raw += b"\x00"
            for c in row:
                raw += bytes(c) + (b"\xff" if c is not None else b"\x00") if c is not None else b"\x00\x00\x00\x00"
        def chunk(t, d):
            return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def page(i, fold=True):
    i.rect(3, 1, 12, 14, K, WHITE)
    if fold:
        i.line(9, 1, 12, 4, K)
        i.line(9, 1, 9, 4, K)
        i.line(9, 4, 12, 4, K)


def disk(i, c=NAVY):
    i.rect(1, 1, 14, 14, K, c)
    i.rect(4, 1, 11, 6, K, WHITE)
    i.rect(4, 10, 11, 14, K, SILVER)


def big_step(i, c):
    i.rect(1, 1, 14, 14, GREY, WHITE)
    return i


def draw(key):
    i = Img()
    if key == "No_Picture":
        pass
    elif key == "File_New":
        page(i)
        i.line(12, 8, 12, 13, YELLOW)
        i.line(10, 10, 14, 10, YELLOW)
    elif key == "File_Open":
        i.rect(1, 4, 11, 13, K, OLIVE)
        i.rect(1, 3, 5, 4, K, YELLOW)
        for y in range(7, 14):
            i.line(3 + (13 - y) // 2, y, 14 - (13 - y) // 3, y, YELLOW)
        i.line(3, 13, 11, 13, K)
        i.line(5, 7, 14, 7, K)
    elif key == "File_OverWrite":
        disk(i)
    elif key == "File_Save":
        disk(i, PURPLE)
        i.line(6, 3, 9, 3, K)
        i.line(6, 12, 9, 12, K)
    elif key == "Mode_Design_Draft":
        i.rect(1, 2, 14, 13, K, WHITE)
        i.line(3, 11, 12, 4, BLUE)
        i.circle(8, 8, 3, RED)
    elif key == "Display_Resize":
        i.rect(2, 2, 13, 13, GREY, WHITE)
        i.circle(8, 8, 4, GREEN, part=(0.5, 5.8))
        i.arrow_head(12, 6, "u", GREEN)
    elif key == "Undo":
        i.circle(9, 9, 4, BLUE, part=(-0.1, 3.3))
        i.line(13, 9, 13, 12, BLUE)
        i.arrow_head(5, 11, "d", BLUE)
    elif key == "Redo":
        i.circle(7, 9, 4, BLUE, part=(-0.1, 3.3))
        i.line(3, 9, 3, 12, BLUE)
        i.arrow_head(11, 11, "d", BLUE)
    elif key == "EditSelect_Back":
        i.rect(8, 4, 14, 11, TEAL, AQUA)
        i.line(1, 8, 7, 8, K)
        i.arrow_head(1, 8, "l", K)
    elif key == "EditSelect_Clear":
        i.rect(3, 3, 12, 12, TEAL, AQUA)
        i.line(2, 2, 13, 13, RED)
        i.line(13, 2, 2, 13, RED)
    elif key == "EditSelect_Ahead":
        i.rect(1, 4, 7, 11, TEAL, AQUA)
        i.line(8, 8, 14, 8, K)
        i.arrow_head(14, 8, "r", K)
    elif key == "Edit_Delete":
        i.line(3, 3, 12, 12, RED)
        i.line(4, 3, 13, 12, RED)
        i.line(12, 3, 3, 12, RED)
        i.line(13, 3, 4, 12, RED)
    elif key == "Edit_Move":
        i.line(8, 1, 8, 14, K)
        i.line(1, 8, 14, 8, K)
        i.arrow_head(8, 1, "u", K)
        i.arrow_head(8, 14, "d", K)
        i.arrow_head(1, 8, "l", K)
        i.arrow_head(14, 8, "r", K)
    elif key == "Edit_Modify":
        i.line(2, 13, 11, 4, OLIVE)
        i.line(3, 13, 12, 4, YELLOW)
        i.line(11, 3, 13, 5, K)
        i.px(2, 14, K)
        i.circle(5, 5, 3, BLUE)
    elif key == "Edit_Insert":
        i.line(2, 8, 13, 8, GREEN)
        i.line(8, 3, 8, 13, GREEN)
        i.line(2, 9, 13, 9, GREEN)
        i.line(9, 3, 9, 13, GREEN)
    elif key == "Edit_FileInsert":
        page(i)
        i.line(5, 9, 10, 9, GREEN)
        i.line(7, 7, 7, 11, GREEN)
        i.line(8, 7, 8, 11, GREEN)
    elif key == "GridRate_Up":
        i.circle(6, 6, 4, K, fill=WHITE)
        i.line(9, 9, 14, 14, K)
        i.line(10, 9, 14, 13, K)
        i.line(4, 6, 8, 6, K)
        i.line(6, 4, 6, 8, K)
    elif key == "GridRate_Down":
        i.circle(6, 6, 4, K, fill=WHITE)
        i.line(9, 9, 14, 14, K)
        i.line(10, 9, 14, 13, K)
        i.line(4, 6, 8, 6, K)
    elif key == "WorkSize_Down":
        i.rect(1, 1, 14, 14, GREY)
        i.rect(5, 5, 10, 10, NAVY, SILVER)
        i.arrow_head(4, 4, "u", K)
        i.line(2, 2, 4, 4, K)
    elif key == "WorkSize_Up":
        i.rect(1, 1, 14, 14, NAVY, SILVER)
        i.rect(5, 5, 10, 10, GREY, WHITE)
        i.line(2, 2, 5, 5, K)
        i.line(13, 13, 10, 10, K)
    elif key == "Coordinates_Origin":
        i.line(3, 1, 3, 13, K)
        i.line(3, 13, 14, 13, K)
        i.arrow_head(3, 1, "u", K)
        i.arrow_head(14, 13, "r", K)
        i.circle(3, 13, 2, RED)
    elif key == "DeleteBack":
        i.line(2, 12, 8, 6, BLUE)
        i.line(8, 6, 13, 6, BLUE)
        i.line(9, 3, 14, 9, RED)
        i.line(14, 3, 9, 9, RED)
    elif key == "NOP_Line":
        for x in range(2, 14, 3):
            i.line(x, 14 - x, x + 1, 13 - x, BLUE)
        i.arrow_head(13, 2, "r", BLUE)
    elif key == "OP_Line":
        i.line(2, 13, 13, 2, RED)
        i.line(3, 13, 13, 3, RED)
    elif key == "OP_Circle":
        i.circle(8, 8, 6, RED)
        i.px(8, 8, K)
    elif key == "OP_Arc_Reverse":
        i.circle(8, 9, 6, RED, part=(0.0, 3.1416))
        i.arrow_head(2, 9, "d", RED)
        i.px(8, 9, K)
    elif key == "OP_Arc_Forward":
        i.circle(8, 9, 6, RED, part=(0.0, 3.1416))
        i.arrow_head(14, 9, "d", RED)
        i.px(8, 9, K)
    elif key == "OP_Long_Circle":
        i.circle(5, 8, 4, RED, part=(1.5708, 4.7124))
        i.circle(10, 8, 4, RED, part=(-1.5708, 1.5708))
        i.circle(10, 8, 4, RED, part=(4.7124, 6.2832))
        i.line(5, 4, 10, 4, RED)
        i.line(5, 12, 10, 12, RED)
    elif key == "OP_Truth_Circle":
        i.circle(8, 8, 6, RED, fill=SILVER)
        i.circle(8, 8, 3, MAROON)
    elif key == "CodeDirect":
        i.rect(1, 3, 14, 12, K, WHITE)
        for x, c in ((3, "G"), (8, "0")):
            pass
        i.line(3, 5, 6, 5, NAVY)
        i.line(3, 5, 3, 10, NAVY)
        i.line(3, 10, 6, 10, NAVY)
        i.line(6, 10, 6, 8, NAVY)
        i.line(5, 8, 6, 8, NAVY)
        i.rect(9, 5, 12, 10, NAVY)
    elif key == "ReferenceDirect":
        i.rect(1, 3, 14, 12, K, YELLOW)
        i.line(3, 6, 12, 6, K)
        i.line(3, 9, 10, 9, K)
    elif key == "Trace_Start":
        i.line(3, 3, 3, 12, K)
        for x in range(4, 12):
            i.line(x, 8 - (x - 4) // 2, x, 7 + (x - 4) // 2 + 1, GREEN)
    elif key == "Trace_Back":
        for x in range(4, 12):
            i.line(x, 8 - (x - 4) // 2, x, 7 + (x - 4) // 2 + 1, GREEN)
        i.line(12, 3, 12, 12, K)
    elif key == "Trace_Pause":
        i.rect(4, 3, 6, 12, K, NAVY)
        i.rect(9, 3, 11, 12, K, NAVY)
    elif key == "Trace_Ahead":
        i.line(3, 3, 3, 12, K)
        for x in range(4, 12):
            i.line(x, 4 + (x - 4) // 2, x, 11 - (x - 4) // 2, GREEN)
    elif key == "Trace_Play":
        for x in range(4, 13):
            i.line(x, 3 + (x - 4) // 2, x, 12 - (x - 4) // 2, GREEN)
    elif key == "Trace_End":
        for x in range(3, 11):
            i.line(x, 4 + (x - 3) // 2, x, 11 - (x - 3) // 2, GREEN)
        i.line(12, 3, 12, 12, K)
    elif key == "BasicLine_Addition":
        i.line(1, 11, 14, 11, PURPLE)
        i.line(5, 2, 5, 8, GREEN)
        i.line(2, 5, 8, 5, GREEN)
    elif key == "BasicLine_X":
        i.line(8, 1, 8, 14, PURPLE)
        i.line(2, 3, 5, 7, K)
        i.line(5, 3, 2, 7, K)
    elif key == "BasicLine_Y":
        i.line(1, 8, 14, 8, PURPLE)
        i.line(10, 2, 12, 4, K)
        i.line(14, 2, 11, 5, K)
        i.line(11, 5, 11, 6, K)
    elif key == "BasicLine_Delete":
        i.line(1, 11, 14, 11, PURPLE)
        i.line(3, 2, 9, 8, RED)
        i.line(9, 2, 3, 8, RED)
    else:
        sys.exit("no drawing for " + key)
    return i


KEYS = ["No_Picture", "File_New", "File_Open", "File_OverWrite", "File_Save", "Mode_Design_Draft", "Display_Resize",
        "Undo", "Redo", "EditSelect_Back", "EditSelect_Clear", "EditSelect_Ahead", "Edit_Delete", "Edit_Move",
        "Edit_Modify", "Edit_Insert", "Edit_FileInsert", "GridRate_Up", "GridRate_Down", "WorkSize_Down",
        "WorkSize_Up", "Coordinates_Origin", "DeleteBack", "NOP_Line", "OP_Line", "OP_Circle", "OP_Arc_Reverse",
        "OP_Arc_Forward", "OP_Long_Circle", "OP_Truth_Circle", "CodeDirect", "ReferenceDirect", "Trace_Start",
        "Trace_Back", "Trace_Pause", "Trace_Ahead", "Trace_Play", "Trace_End", "BasicLine_Addition", "BasicLine_X",
        "BasicLine_Y", "BasicLine_Delete"]

os.makedirs(DIR, exist_ok=True)
for key in KEYS:
    with open(os.path.join(DIR, key + ".png"), "wb") as f:
        f.write(draw(key).png())
with open(os.path.join(OUT, "toolbar_images.qrc"), "w") as f:
    f.write("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/toolbar\">\n")
    for key in KEYS:
        f.write("    <file alias=\"%s\">toolbar_images/%s.png</file>\n" % (key, key))
    f.write("</qresource>\n</RCC>\n")
