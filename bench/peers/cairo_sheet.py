#!/usr/bin/python3
"""A reference renderer of the raw copybook sheet on python + cairo.

It draws what `copybook render --no-fit --keep-lines --row-height R`
draws, the straightforward way: the same TrueType face at the same size,
each line of the text on a row of its own (wrapped greedily at word
boundaries, anywhere when a word is wider than a line, should it not fit
the width), a line pitch of R + ceil(2R/3), four ruled lines per row for
the first 1,000 rows, the same page cuts (pages at most 14,400 points, cut at a
row's top while rows last) and a 100-point footer with a QR-like block,
two texts and a rounded icon. Each page's rulings are one path per colour,
stroked once; each line of text is one show_glyphs. The face is found
through fontconfig: the caller points FONTCONFIG_FILE at a configuration
that adds the face's folder. Prints the number of lines and pages.

    cairo_sheet.py --text-file T --family F --out sheet.pdf
    cairo_sheet.py --text-file T --family F --out sheet.png --scale 2

A PNG is one image surface written by cairo's own PNG writer, so the
sheet must fit cairo's 32,767 pixels a side.
"""
import argparse
import math
import sys

import cairo

MAX_PAGE = 14400.0
FOOTER = 100.0
RULED_ROWS = 1000
MAX_IMAGE_SIDE = 32767


def wrap(text, font, width):
    """Lines of `text` as strings, wrapped at `width` points."""
    cache = {}

    def advance(s):
        w = cache.get(s)
        if w is None:
            w = cache[s] = font.text_extents(s).x_advance
        return w

    space = advance(" ")
    lines = []
    for paragraph in text.split("\n"):
        line, used = [], 0.0
        for word in paragraph.split(" "):
            w = advance(word)
            if line and used + w > width:
                lines.append(" ".join(line) + " ")
                line, used = [], 0.0
            while w > width and len(word) > 1:
                # Too wide for any line: break inside the word.
                n = len(word) - 1
                while n > 1 and advance(word[:n]) > width:
                    n -= 1
                lines.append(word[:n])
                word = word[n:]
                w = advance(word)
            line.append(word)
            used += w + space
        lines.append(" ".join(line))
    return lines


def pages_of(total, pitch, rulings_end):
    pages, start = [], 0.0
    while total - start > MAX_PAGE:
        end = start + MAX_PAGE
        if pitch > 0 and end < rulings_end:
            cut = math.floor(end / pitch) * pitch
            if cut > start:
                end = cut
        pages.append((start, end))
        start = end
    pages.append((start, total))
    return pages


def draw_footer(ctx, width, top):
    # An 80-point square of 29 x 29 modules, as a QR code is drawn.
    module = 80.0 / 29
    x0, y0 = math.trunc(width) - 90, math.trunc(top) + 10
    seed = 12345
    ctx.set_source_rgb(0, 0, 0)
    for r in range(29):
        for c in range(29):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            if (seed >> 16) & 1:
                ctx.rectangle(x0 + c * module, y0 + r * module, module, module)
    ctx.fill()
    ctx.select_font_face("sans-serif", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(16)
    name = "Copybook"
    name_w = ctx.text_extents(name).x_advance + 30
    name_x = width - 80 - 20 - name_w - 4
    ctx.move_to(name_x, top + 60 + 18)
    ctx.show_text(name)
    ctx.select_font_face("sans-serif", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(14)
    ctx.move_to(name_x - 24, top + 60 - 24 - 4 + 17)
    ctx.show_text("Scan the code to get the app")
    # The icon: a rounded square.
    x, y, s, r = name_x - 28, top + 58, 24.0, 8.0
    ctx.new_sub_path()
    ctx.arc(x + s - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + s - r, y + s - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + s - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()
    ctx.set_source_rgb(0.96, 0.71, 0.8)
    ctx.fill()


def draw_part(ctx, font, lines, top, bottom, sheet, width, pitch, R, ascent):
    """The sheet between `top` and `bottom` (sheet points), drawn at y = 0."""
    ctx.save()
    ctx.translate(0, -top)
    clip_bottom = min(bottom, sheet)
    if bottom > sheet:
        ctx.save()
        ctx.rectangle(0, top, width, clip_bottom - top)
        ctx.clip()
    ctx.set_source_rgb(1, 1, 1)
    ctx.paint()
    ctx.set_line_width(1)
    first = max(0, int(top // pitch))
    last = min(RULED_ROWS - 1, int(clip_bottom // pitch))
    for colour, offsets in (((1, 0, 0), (0.5, R / 3, R - 1)), ((1, 119 / 255, 121 / 255), (2 * R / 3,))):
        for k in range(first, last + 1):
            for y in offsets:
                ctx.move_to(0, k * pitch + y)
                ctx.line_to(width, k * pitch + y)
        ctx.set_source_rgb(*colour)
        ctx.stroke()
    ctx.set_source_rgb(0, 0, 0)
    # Glyphs reach past their row: one line more on each side.
    first = max(0, int(top // pitch) - 1)
    last = min(len(lines) - 1, int(clip_bottom // pitch) + 1)
    for i in range(first, last + 1):
        ctx.show_glyphs(font.text_to_glyphs(0, i * pitch + ascent, lines[i], False))
    if bottom > sheet:
        ctx.restore()
        draw_footer(ctx, width, sheet)
    ctx.restore()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--text-file", required=True)
    p.add_argument("--family", required=True)
    p.add_argument("--size", type=float, default=90)
    p.add_argument("--width", type=float, default=1024)
    p.add_argument("--row-height", type=float, help="R in points (default: the face's line height)")
    p.add_argument("--scale", type=float, default=2, help="pixels per point of a PNG")
    p.add_argument("--out", required=True)
    a = p.parse_args()

    with open(a.text_file, encoding="utf-8") as f:
        text = f.read()

    png = a.out.lower().endswith(".png")
    measure = cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, 1, 1))
    measure.select_font_face(a.family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    measure.set_font_size(a.size)
    ascent, descent = measure.get_scaled_font().extents()[:2]
    R = a.row_height or ascent + descent
    pitch = R + math.ceil(R / 3.0 * 2.0)
    lines = wrap(text, measure.get_scaled_font(), a.width)
    sheet = max(1, len(lines)) * pitch + math.ceil(R * 0.25)
    total = sheet + FOOTER

    def context_on(surface):
        ctx = cairo.Context(surface)
        ctx.select_font_face(a.family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        ctx.set_font_size(a.size)
        return ctx, ctx.get_scaled_font()

    if png:
        w, h = math.ceil(a.width * a.scale), math.ceil(total * a.scale)
        if max(w, h) > MAX_IMAGE_SIDE:
            sys.exit(f"{w} x {h} pixels: beyond cairo's image surface")
        surface = cairo.ImageSurface(cairo.FORMAT_RGB24, w, h)
        ctx = cairo.Context(surface)
        ctx.scale(a.scale, a.scale)
        ctx.select_font_face(a.family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        ctx.set_font_size(a.size)
        draw_part(ctx, ctx.get_scaled_font(), lines, 0, total, sheet, a.width, pitch, R, ascent)
        surface.write_to_png(a.out)
        print(len(lines), 1)
        return

    pages = pages_of(total, pitch, RULED_ROWS * pitch)
    surface = cairo.PDFSurface(a.out, a.width, pages[0][1] - pages[0][0])
    ctx, font = context_on(surface)
    for n, (top, bottom) in enumerate(pages):
        if n:
            surface.set_size(a.width, bottom - top)
        draw_part(ctx, font, lines, top, bottom, sheet, a.width, pitch, R, ascent)
        surface.show_page()
    surface.finish()
    print(len(lines), len(pages))


if __name__ == "__main__":
    main()
