#!/usr/bin/env python3
"""Keyboard and mouse on the real app, as a desktop user meets them.

--part keyboard: a font whose download fails, then Enter on the focused
Retry: the retry says so and the editor opens. Then a font that downloads
slowly (the test's own font server holds it two thirds of the way): Tab,
Space, Tab and Shift+Tab keep the keyboard inside the download overlay, and
once the rest arrives the editor opens and the overlay is gone.

--part drafts: on a fresh home (no finger-drawing preference, no tablet)
the mouse draws on the practice canvas; the draft saved holds the strokes;
the drafts tab renames it by typing into the rename alert and Enter.

The app's "copybook.ui" debug log says where the keyboard went after each
key ("focus" lines) and where the buttons are; the test waits on those and
on the files, never on the clock.

usage: desktop_e2e.py --part keyboard|drafts --copybook PATH --source DIR
"""

import argparse
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from app_e2e import ClickableMaps, Failure, quit_app, running_app, wait_for, xdotool  # noqa: E402
from font_server import FontServer  # noqa: E402
from practice_e2e import (buttons_named, latest_areas, open_tracing, press, save_and_leave,  # noqa: E402
                          strokes_in)

# The one-time hints already seen, so that nothing covers the canvas.
HINTS = "[General]\ndrawingViewControllerFirstShow=true\nfirstAlertDepictClick=true\n"
FOCUS_LINE = re.compile(r'^copybook\.ui: focus "(.*)"$', re.MULTILINE)


class FocusLog:
    """The "focus" lines of the app's log, from a mark on."""

    def __init__(self, read_log):
        self.read_log = read_log
        self.mark_at = 0

    def mark(self):
        self.mark_at = len(self.read_log())

    def stops(self):
        """(name, end of its line) of each focus line after the mark."""
        text = self.read_log()
        return [(m.group(1), m.end()) for m in FOCUS_LINE.finditer(text, self.mark_at)]

    def expect(self, name, what, timeout=20):
        """The keyboard's next stop after the mark is `name`; the mark moves
        past it."""
        first, end = wait_for(f"the keyboard to move ({what})", lambda: self.stops()[:1], timeout)[0]
        if first != name:
            raise Failure(f"{what}: the keyboard went to {first!r}, not {name!r}")
        self.mark_at = end

    def reach(self, name, what, timeout=20):
        """The keyboard gets to `name`, by whatever way; the mark moves past it."""
        found = wait_for(f"the keyboard at {name!r} ({what})",
                         lambda: [stop for stop in self.stops() if stop[0] == name][:1], timeout)
        self.mark_at = found[0][1]


def key(display, *keys):
    xdotool(display, "key", *keys)


def search_and_open(display, font, focus, maps):
    """Ctrl+F, the name typed, Enter to the first card, Enter on it."""
    maps.mark()
    focus.mark()
    key(display, "ctrl+f")
    focus.reach("QLineEdit", "Ctrl+F opens the search field")
    xdotool(display, "type", "--delay", "30", font)
    wait_for(f"the card of {font} in the search", lambda: latest_areas(maps).get(font), 20)
    key(display, "Return")
    focus.expect(font, "Enter in the field moves to the first card")
    key(display, "Return")


def back_to_library(display, maps):
    """Esc from the editor to the search, Esc from the search to the library."""
    maps.mark()
    key(display, "Escape")
    wait_for("the search again", lambda: buttons_named(maps, "Back") and not buttons_named(maps, "Practise"), 20)
    maps.mark()
    key(display, "Escape")
    maps.wait_for("Search", 20)


def opened(log, font):
    return re.search(r'opened font "%s"' % font, log())


def keyboard(copybook, source, work):
    with FontServer(source) as server, running_app(copybook, source, work, preferences=HINTS,
                                                    port=server.port) as session:
        display, log = session.display, session.log
        maps, focus = ClickableMaps(log), FocusLog(log)

        # A download that fails; Enter on Retry, which has the keyboard.
        server.answer("caveat.zip", "fail")
        search_and_open(display, "Caveat", focus, maps)
        focus.expect("Cancel", "the download overlay")
        focus.expect("Retry", "the failed download")
        server.answer("caveat.zip", "hold")
        key(display, "Return")
        focus.expect("Trying again…", "Enter on Retry")
        wait_for("the second attempt at the server", lambda: server.held.is_set(), 20)
        if server.hits_of("caveat.zip") != 2:
            raise Failure(f"{server.hits_of('caveat.zip')} requests for the font, not 2")
        server.release()
        wait_for("the editor after the retry", lambda: opened(log, "Caveat"), 30)
        maps.wait_for("Practise", 20)
        back_to_library(display, maps)

        # A slow download: the keyboard stays in the overlay.
        server.answer("pacifico.zip", "hold")
        search_and_open(display, "Pacifico", focus, maps)
        focus.expect("Cancel", "the download overlay")
        wait_for("the download under way", lambda: server.held.is_set(), 20)
        key(display, "Tab")
        focus.expect("Downloading…", "Tab in the overlay")
        key(display, "space")
        key(display, "Tab")
        focus.expect("Cancel", "Space, then Tab in the overlay")
        key(display, "shift+Tab")
        focus.expect("Downloading…", "Shift+Tab in the overlay")
        if opened(log, "Pacifico"):
            raise Failure("the font opened before its download ended")
        server.release()
        wait_for("the editor after the slow download", lambda: opened(log, "Pacifico"), 30)
        wait_for("the overlay to close", lambda: log().count("download overlay closed") == 2, 20)
        maps.wait_for("Practise", 20)
        quit_app(display, session.app)
        print("Enter on Retry opened Caveat; Tab, Space, Tab, Shift+Tab stayed in the overlay and Pacifico opened")
        return 0


def drag(display, points):
    """One stroke with the mouse, its moves in one run of xdotool."""
    moves = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        for i in range(1, 9):
            moves += ["mousemove", str(ax + (bx - ax) * i // 8), str(ay + (by - ay) * i // 8)]
    x0, y0 = points[0]
    xdotool(display, "mousemove", "--sync", str(x0), str(y0), "mousedown", "1", *moves, "mouseup", "1")


def drafts(copybook, source, work):
    font, strokes, renamed = "Caveat", 2, "Typed by hand"
    with running_app(copybook, source, work, preferences=HINTS) as session:
        display, home, log = session.display, session.home, session.log
        maps, focus = ClickableMaps(log), FocusLog(log)
        search_and_open(display, font, focus, maps)
        wait_for("the editor", lambda: opened(log, font), 40)

        canvas, close = open_tracing(display, maps)
        if not buttons_named(maps, "Finger writing"):
            raise Failure("no stylus has been seen, yet the mouse does not draw: " + repr(maps.latest()))
        x, y, w, h = canvas
        for i in range(strokes):
            top = y + 80 + i * 100
            drag(display, [(x + w // 8, top), (x + w // 3, top + 30), (x + w // 2, top), (x + 2 * w // 3, top + 25)])
        save_and_leave(display, maps, close)
        documents = os.path.join(home, "Documents")
        drawing = wait_for("the drawing file", lambda: [n for n in os.listdir(documents) if n.endswith(".lm")], 10)
        drawn = strokes_in(os.path.join(documents, drawing[0]))
        if len(drawn) != strokes:
            raise Failure(f"the draft holds {len(drawn)} strokes, {strokes} were drawn with the mouse")

        back_to_library(display, maps)
        press(display, maps, "Drafts")
        wait_for("the draft in the list", lambda: latest_areas(maps).get(f"{font} Tracing"), 20)
        press(display, maps, "More")
        focus.mark()
        press(display, maps, "Rename")
        focus.reach("QLineEdit", "the rename alert's field")
        key(display, "ctrl+a")
        xdotool(display, "type", "--delay", "30", renamed)
        key(display, "Return")
        listed = os.path.join(documents, "drafts.dat")

        def renamed_in_store():
            with open(listed, encoding="utf-8") as f:
                return renamed in f.read()
        wait_for("the typed name in the drafts store", renamed_in_store, 20)
        wait_for("the renamed card", lambda: latest_areas(maps).get(renamed), 20)
        quit_app(display, session.app)
        print(f"{strokes} mouse strokes saved in {drawing[0]}; renamed by typing to {renamed!r}")
        return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--part", choices=("keyboard", "drafts"), required=True)
    parser.add_argument("--copybook", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is missing (scripts/setup installs it)", file=sys.stderr)
            return 1
    run = keyboard if args.part == "keyboard" else drafts
    with tempfile.TemporaryDirectory(prefix=f"copybook-{args.part}-e2e-") as work:
        try:
            return run(args.copybook, args.source, work)
        except Failure as e:
            print(f"FAIL: {e}", file=sys.stderr)
            return 1


if __name__ == "__main__":
    sys.exit(main())
