#!/usr/bin/python3
"""A reference renderer of the default copybook sheet on python + cairo.

It draws what `copybook render` draws by default, with no shortcuts: the
same TrueType face at the same size, greedy wrapping at word boundaries
(anywhere when a word is wider than a line) in the same width, a line
pitch of F + ceil(2F/3), four ruled lines per row for the first 1,000 rows,
the same page cuts (pages at most 14,400 points, cut at a row's top while
rows last) and a 100-point footer with a QR-like block, two texts and a
rounded icon. The face is found through fontconfig: the caller points
FONTCONFIG_FILE at a configuration that adds the face's folder.

    cairo_sheet.py --text-file T --family F --out sheet.pdf
"""
import argparse
import math

import cairo

MAX_PAGE = 14400.0
FOOTER = 100.0
RULED_ROWS = 1000


def wrap(text, font, width):
    """Lines of `text` as strings, wrapped at `width` points."""
    cache = {}

    def advance(s):
        w = cache.get(s)
        if w is None:
            w = font.text_extents(s).x_advance
            cache[s] = w
        return w

    lines = []
    for paragraph in text.split("\n"):
        words = paragraph.split(" ")
        line, used = "", 0.0
        for i, word in enumerate(words):
            piece = word + (" " if i < len(words) - 1 else "")
            w = advance(word)
            if line and used + w > width:
                lines.append(line)
                line, used = "", 0.0
            while w > width and word:
                # Too wide for any line: break inside the word.
                n = len(word)
                while n > 1 and advance(word[:n]) > width:
                    n -= 1
                lines.append(word[:n])
                word = word[n:]
                piece = word + (" " if i < len(words) - 1 else "")
                w = advance(word)
            line += piece
            used += advance(piece)
        lines.append(line)
    return lines


def pages_of(total, pitch, rulings_end):
    if total <= MAX_PAGE:
        return [(0.0, total)]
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
    ctx.save()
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
    ctx.restore()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--text-file", required=True)
    p.add_argument("--family", required=True)
    p.add_argument("--size", type=float, default=90)
    p.add_argument("--width", type=float, default=1024)
    p.add_argument("--out", required=True)
    a = p.parse_args()

    with open(a.text_file, encoding="utf-8") as f:
        text = f.read()

    surface = cairo.PDFSurface(a.out, a.width, 100)
    ctx = cairo.Context(surface)
    ctx.select_font_face(a.family, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(a.size)
    font = ctx.get_scaled_font()
    ascent, descent = font.extents()[0], font.extents()[1]
    F = ascent + descent
    R = F
    S = math.ceil(R / 3.0 * 2.0)
    pitch = R + S
    lines = wrap(text, font, a.width)
    sheet = max(1, len(lines)) * pitch + math.ceil(R * 0.25)
    total = sheet + FOOTER
    pages = pages_of(total, pitch, RULED_ROWS * pitch)

    red, pink = (1, 0, 0), (255 / 255, 119 / 255, 121 / 255)
    ys = (0.5, R / 3, 2 * R / 3, R - 1)
    for n, (top, bottom) in enumerate(pages):
        if n:
            surface.show_page()
        surface.set_size(a.width, bottom - top)
        ctx.save()
        ctx.translate(0, -top)
        clip_bottom = min(bottom, sheet)
        ctx.rectangle(0, top, a.width, clip_bottom - top)
        ctx.clip()
        ctx.set_source_rgb(1, 1, 1)
        ctx.paint()
        ctx.set_line_width(1)
        first = max(0, int(top // pitch))
        last = min(RULED_ROWS - 1, int(clip_bottom // pitch))
        for k in range(first, last + 1):
            row = k * pitch
            for i, y in enumerate(ys):
                ctx.set_source_rgb(*(pink if i == 2 else red))
                ctx.move_to(0, row + y)
                ctx.line_to(a.width, row + y)
                ctx.stroke()
        ctx.set_source_rgb(0, 0, 0)
        first = max(0, int(top // pitch) - 1)
        last = min(len(lines) - 1, int(clip_bottom // pitch) + 1)
        for i in range(first, last + 1):
            glyphs = font.text_to_glyphs(0, i * pitch + ascent, lines[i], False)
            ctx.show_glyphs(glyphs)
        ctx.restore()
        if bottom > sheet:
            draw_footer(ctx, a.width, sheet - top)
    surface.finish()
    print(len(lines), len(pages))


if __name__ == "__main__":
    main()
