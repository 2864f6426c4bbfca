#!/usr/bin/env python3
"""Practice on the real app: a font from the library, tracing, a few strokes
drawn with the pointer, a full-page screenshot of them (Ctrl+Shift+S),
save and leave, the draft in the list and on disk.

The real copybook runs on Xvfb on a fresh home whose preferences allow
finger drawing. Keys open the font as a person would (search, Enter); the
pointer presses the buttons and draws on the canvas where the app's debug
log says they stand once the screen has settled (the clickable maps of
copybook.ui, whose "area" lines name the canvas and the draft cards by
their accessible names), as a person aims by looking. The test fails when no draft is
saved: the list must show it and its drawing must hold the strokes drawn.

usage: practice_e2e.py --copybook PATH --source DIR
"""

import os
import re
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from app_e2e import (ClickableMaps, Failure, back_to_library, click, e2e_main, open_font,  # noqa: E402
                     quit_app, running_app, share_dialog_shown, wait_for, xdotool)

FONT = "Caveat"
STROKES = 3
CANVAS = "Writing surface"

AREA = re.compile(r'area "(.*)" at (-?\d+),(-?\d+) size (\d+)x(\d+)')


def latest_areas(maps):
    """{name: (x, y, w, h)} of the named surfaces in the newest map."""
    text = maps.read_log()[maps.mark_at:]
    end = text.rfind("clickable map end")
    begin = text.rfind("clickable map begin", 0, end)
    if begin < 0 or end < 0:
        return {}
    return {m.group(1): tuple(int(v) for v in m.group(2, 3, 4, 5)) for m in AREA.finditer(text[begin:end])}


def buttons_named(maps, name):
    return [b for b in maps.latest() or [] if b[0] == name]


def drag(display, points):
    """One stroke: press, move through the points in small steps at a
    hand's pace (the pause paces the pen; nothing waits on it), lift."""
    x0, y0 = points[0]
    xdotool(display, "mousemove", "--sync", str(x0), str(y0))
    xdotool(display, "mousedown", "1")
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        for i in range(1, 9):
            x = ax + (bx - ax) * i // 8
            y = ay + (by - ay) * i // 8
            xdotool(display, "mousemove", str(x), str(y))
            time.sleep(0.01)
    xdotool(display, "mouseup", "1")


def cbor_item(data, pos):
    """A minimal CBOR reader for the drawing file: (value, next position)."""
    first = data[pos]
    major, info = first >> 5, first & 31
    pos += 1
    if major == 7:
        if info == 20:
            return False, pos
        if info == 21:
            return True, pos
        if info == 22:
            return None, pos
        if info == 25:
            return struct.unpack(">e", data[pos:pos + 2])[0], pos + 2
        if info == 26:
            return struct.unpack(">f", data[pos:pos + 4])[0], pos + 4
        if info == 27:
            return struct.unpack(">d", data[pos:pos + 8])[0], pos + 8
        raise Failure(f"unexpected CBOR simple value {info}")
    if info < 24:
        arg = info
    else:
        size = {24: 1, 25: 2, 26: 4, 27: 8}.get(info)
        if size is None:
            raise Failure("indefinite lengths are not written by the app")
        arg = int.from_bytes(data[pos:pos + size], "big")
        pos += size
    if major == 0:
        return arg, pos
    if major == 1:
        return -1 - arg, pos
    if major == 2:
        return data[pos:pos + arg], pos + arg
    if major == 3:
        return data[pos:pos + arg].decode(), pos + arg
    if major == 4:
        items = []
        for _ in range(arg):
            item, pos = cbor_item(data, pos)
            items.append(item)
        return items, pos
    if major == 5:
        result = {}
        for _ in range(arg):
            key, pos = cbor_item(data, pos)
            result[key], pos = cbor_item(data, pos)
        return result, pos
    if major == 6:
        return cbor_item(data, pos)
    raise Failure(f"unexpected CBOR major type {major}")


def strokes_in(path):
    with open(path, "rb") as f:
        drawing, _ = cbor_item(f.read(), 0)
    if not isinstance(drawing, dict) or drawing.get("format") != "copybook.drawing":
        raise Failure(f"{path} is not a drawing")
    return drawing["strokes"]


def press(display, maps, name, timeout=20):
    """Clicks the button called `name` once it is on screen; only maps
    written after the click count from then on."""
    at = maps.wait_for(name, timeout)
    maps.mark()
    click(display, at)


def open_tracing(display, maps):
    """From the editor: the practice button, then tracing; returns the
    canvas's area and where its close button is, with the canvas's map
    still the latest."""
    press(display, maps, "Practise")
    press(display, maps, "Tracing")
    canvas = wait_for("the practice canvas", lambda: latest_areas(maps).get(CANVAS), 20)
    return canvas, maps.wait_for("Close", 5)


def save_and_leave(display, maps, close):
    """The close sheet's "Save draft and leave", back to the editor."""
    maps.mark()
    click(display, close)
    press(display, maps, "Save draft and leave")
    wait_for("the editor again",
             lambda: buttons_named(maps, "Practise") and CANVAS not in latest_areas(maps), 20)


def run(copybook, source, work):
    # Finger (mouse) drawing allowed; the one-time hints already seen.
    preferences = ("[General]\nallowsFingerDrawingKey=0\ndrawingViewControllerFirstShow=true\n"
                   "firstAlertDepictClick=true\n")
    with running_app(copybook, source, work, preferences=preferences) as session:
        display, home, app, app_log = session.display, session.home, session.app, session.log
        maps = ClickableMaps(app_log)

        # The font, from the library's search, as the app's own test opens it.
        open_font(display, FONT, maps)
        wait_for("the editor", lambda: re.search(r'opened font "%s"' % FONT, app_log()), 40)

        # The editor's practice button, then tracing.
        canvas, close = open_tracing(display, maps)
        if not buttons_named(maps, "Finger writing"):
            raise Failure("finger drawing is not on: " + repr(maps.latest()))

        # A few strokes across the canvas's upper part.
        x, y, w, h = canvas
        for i in range(STROKES):
            top = y + 60 + i * 90
            drag(display, [(x + w // 8, top), (x + w // 3, top + 30), (x + w // 2, top), (x + 2 * w // 3, top + 25)])

        # The window's full-page screenshot of the canvas: a PDF in the tmp
        # folder, offered in the share dialog, which Escape closes.
        xdotool(display, "key", "ctrl+shift+s")
        full = wait_for("the full-page screenshot", lambda: re.search(r'full page "([^"]+)"', app_log()), 20)
        with open(full.group(1), "rb") as f:
            if not f.read(5) == b"%PDF-":
                raise Failure(f"{full.group(1)} is not a PDF")
        wait_for("the share dialog", lambda: share_dialog_shown(display), 15)
        xdotool(display, "key", "Escape")
        wait_for("the share dialog to close", lambda: not share_dialog_shown(display), 15)
        # No window manager here hands the focus back to the main window.
        maps.mark()
        xdotool(display, "windowfocus", "--sync", session.window)
        maps.wait_for_focus(CANVAS)

        # Leave through the close sheet: save the draft and leave; back in
        # the editor once saved; back to the search and the library, where
        # the tab bar is.
        save_and_leave(display, maps, close)
        back_to_library(display, maps)
        maps.mark()
        # The draft list refreshes from the store: the drafts tab shows it.
        drafts_tab = maps.wait_for("Drafts", 20)
        maps.mark()
        click(display, drafts_tab)
        title = f"{FONT} Tracing"
        card = wait_for("the draft in the list", lambda: latest_areas(maps).get(title), 20)

        # And its files: the drafts list, the drawing with the strokes, the
        # preview image.
        documents = os.path.join(home, "Documents")
        drawings = wait_for("the drawing file", lambda: [n for n in os.listdir(documents) if n.endswith(".lm")], 10)
        if len(drawings) != 1:
            raise Failure(f"expected one drawing, found {drawings}")
        drawing = os.path.join(documents, drawings[0])
        image = drawing + ".png"
        if not os.path.isfile(image) or os.path.getsize(image) == 0:
            raise Failure(f"no preview image {image}")
        with open(image, "rb") as f:
            if f.read(8) != b"\x89PNG\r\n\x1a\n":
                raise Failure(f"{image} is not a PNG")
        strokes = strokes_in(drawing)
        if len(strokes) != STROKES:
            raise Failure(f"the drawing holds {len(strokes)} strokes, {STROKES} were drawn")
        points = [len(s["points"]) // (24 if s.get("tilt") else 16) for s in strokes]
        if min(points) < 10:
            raise Failure(f"strokes with too few points: {points}")
        with open(os.path.join(documents, "drafts.dat")) as f:
            listed = f.read()
        if drawings[0] not in listed or title not in listed:
            raise Failure(f"drafts.dat does not list {drawings[0]} as {title!r}")

        quit_app(display, app)
        print(f"draft {title!r} at {card}: {drawings[0]} with {len(strokes)} strokes of {points} points, "
              f"preview {os.path.getsize(image)} bytes")
        return 0


def main():
    return e2e_main(run, ("Xvfb", "xdotool"), "copybook-practice-e2e-")

if __name__ == "__main__":
    sys.exit(main())
