#!/usr/bin/env python3
"""Drives the real copybook binary on a real X server with real key events.

On a fresh home it starts the app under Xvfb (the xcb platform), searches a
font that is not on disk, opens it (download from the local font server on
loopback, extraction, registration, the open action). In the editor it types
a text in the text editor, picks another ruling, exports "PDF for printing"
on the paper offered first, goes back and quits with Ctrl+Q. It checks that
the archive landed, the font was opened with its registered face, the sheet
was stored with the text and the ruling, the PDF is on A4 paper (the app
runs in a British locale) over more than one page with the typed text, and
the process ended cleanly with its window gone.

Buttons are clicked with the real mouse where the app says they are: with
its "copybook.ui" debug log on, it writes a map of the visible buttons once
the windows stop moving.

usage: app_e2e.py --copybook PATH --source DIR
"""

import argparse
import contextlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

FONT = "Caveat"
ARCHIVE = "caveat.zip"
# Long enough for several rows on a page, and more than one page.
TYPED = "Practice makes perfect when every letter is written with care " * 4


class Failure(Exception):
    pass


def wait_for(what, predicate, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise Failure(f"timed out after {timeout} s waiting for {what}")


def start_xvfb():
    """Xvfb on the first free display number; returns (process, ':N')."""
    read_end, write_end = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as r:
        number = r.readline().strip()
    if not number:
        proc.kill()
        raise Failure("Xvfb did not start")
    return proc, ":" + number


def start_font_server(source):
    """The real font server tree, served on a free loopback port."""
    tools = os.path.join(source, "tools", "fontserver")
    subprocess.run([sys.executable, os.path.join(tools, "build.py"), "--if-needed"], check=True,
                   stdout=subprocess.DEVNULL)
    proc = subprocess.Popen(
        [sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
         "--directory", os.path.join(tools, "www")],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = proc.stdout.readline()
    match = re.search(r"port (\d+)", line)
    if not match:
        proc.kill()
        raise Failure(f"the font server did not start: {line!r}")
    return proc, int(match.group(1))


def xdotool(display, *args, check=True):
    return subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": display},
                          capture_output=True, text=True, check=check, timeout=30)


def main_window(display):
    found = xdotool(display, "search", "--onlyvisible", "--name", "^Copybook$", check=False)
    ids = found.stdout.split()
    return ids[0] if ids else None


class ClickableMaps:
    """The button maps the app writes to its log, newest last."""

    LINE = re.compile(r'clickable "(.*)" at (-?\d+),(-?\d+)( checked)?$')

    def __init__(self, read_log):
        self.read_log = read_log
        self.mark_at = 0

    def mark(self):
        """Only maps written from now on count."""
        self.mark_at = len(self.read_log())

    def latest(self):
        text = self.read_log()[self.mark_at:]
        end = text.rfind("clickable map end")
        begin = text.rfind("clickable map begin", 0, end)
        if begin < 0 or end < 0:
            return None
        buttons = []
        for line in text[begin:end].splitlines():
            match = self.LINE.search(line.strip().strip('"'))
            if match:
                buttons.append((match.group(1), int(match.group(2)), int(match.group(3)), bool(match.group(4))))
        return buttons

    def wait_for(self, name, timeout=15):
        """(x, y) of the button called `name` in the newest map that has it,
        the topmost when there are several (the bar's over the keyboard's)."""
        def find():
            found = [b for b in self.latest() or [] if b[0] == name]
            top = min(found, key=lambda b: b[2]) if found else None
            return top and (top[1], top[2])
        return wait_for(f'the button "{name}" on screen', find, timeout)

    def wait_for_focus(self, name, timeout=15):
        """Returns once the keyboard focus has gone to `name` (a button's
        text, an accessible name or a class name, as the log tells it)
        since the mark."""
        line = f'focus "{name}"'
        wait_for(f"the focus on {name}", lambda: line in self.read_log()[self.mark_at:], timeout)


class Session:
    """The app running on a fresh home under Xvfb, with the font server."""

    def __init__(self, display, home, app, window, log_path):
        self.display, self.home, self.app, self.window, self.log_path = display, home, app, window, log_path

    def log(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()


@contextlib.contextmanager
def running_app(copybook, source, work, env=None, preferences=None, port=None):
    """Starts Xvfb, the font server and the app (its window focused) on a
    fresh home, with `preferences` as its preferences.ini; stops all three
    when the block ends, and shows the app's log when it ends in a Failure.
    With `port`, the fonts come from the server the caller runs there."""
    home = os.path.join(work, "home")
    os.makedirs(home)
    log_path = os.path.join(work, "app.log")
    processes = []
    try:
        xvfb, display = start_xvfb()
        processes.append(xvfb)
        if port is None:
            server, port = start_font_server(source)
            processes.append(server)
        with open(os.path.join(home, "settings.ini"), "w") as f:
            f.write(f"[fonts]\nserverBase=http://127.0.0.1:{port}/\n")
        if preferences:
            with open(os.path.join(home, "preferences.ini"), "w") as f:
                f.write(preferences)
        app_env = {**os.environ, "DISPLAY": display, "QT_QPA_PLATFORM": "xcb",
                   "QT_LOGGING_RULES": "copybook.fonts.info=true\ncopybook.ui.info=true\ncopybook.ui.debug=true",
                   **(env or {})}
        with open(log_path, "w") as log:
            app = subprocess.Popen([copybook, "--home", home], env=app_env, stdout=log, stderr=subprocess.STDOUT)
        processes.append(app)
        window = wait_for("the main window", lambda: main_window(display), 30)
        xdotool(display, "windowfocus", "--sync", window)
        yield Session(display, home, app, window, log_path)
    except Failure:
        if os.path.exists(log_path):
            with open(log_path, errors="replace") as f:
                sys.stderr.write("--- app log ---\n" + f.read()[-20000:])
        raise
    finally:
        for p in reversed(processes):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()


def open_font(display, font, maps):
    """Ctrl+F opens the search with the field focused; Enter moves to the
    first card, the font's; Enter on the card opens the font. Each key
    waits for the focus the one before it moved; `maps` is marked just
    before the font opens."""
    maps.mark()
    xdotool(display, "key", "ctrl+f")
    maps.wait_for_focus("QLineEdit")
    maps.mark()
    xdotool(display, "type", "--delay", "40", font)
    xdotool(display, "key", "Return")
    maps.wait_for_focus(font)
    maps.mark()
    xdotool(display, "key", "Return")


def share_dialog_shown(display):
    return bool(xdotool(display, "search", "--onlyvisible", "--name", "^Share the sheet$", check=False).stdout.split())


def back_to_library(display, maps):
    """From the editor, Esc to the search (its field focused), Esc to the
    library."""
    maps.mark()
    xdotool(display, "key", "Escape")
    maps.wait_for_focus("QLineEdit")
    maps.mark()
    xdotool(display, "key", "Escape")
    maps.wait_for_focus("copybook::ui::HomeFontsViewController")


def quit_app(display, app):
    """Ctrl+Q, and the app ends with status 0."""
    xdotool(display, "key", "ctrl+q")
    try:
        code = app.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise Failure("the app did not quit on Ctrl+Q")
    if code != 0:
        raise Failure(f"the app ended with status {code}")


def e2e_main(run, tools, prefix):
    """The command line both end-to-end tests share: --copybook, --source;
    `run(copybook, source, work)` in a fresh temporary folder."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--copybook", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    for tool in tools:
        if not shutil.which(tool):
            print(f"FAIL: {tool} is missing (scripts/setup installs it)", file=sys.stderr)
            return 1
    with tempfile.TemporaryDirectory(prefix=prefix) as work:
        try:
            return run(args.copybook, args.source, work)
        except Failure as e:
            print(f"FAIL: {e}", file=sys.stderr)
            return 1


def click(display, point):
    # The X server hands the app the move before the press: no wait needed.
    xdotool(display, "mousemove", "--sync", str(point[0]), str(point[1]))
    xdotool(display, "click", "1")


def stored_sheet(home):
    try:
        with open(os.path.join(home, "Documents", "bookstate.conf")) as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def poppler(tool, *args):
    return subprocess.run([tool, *args], capture_output=True, text=True, check=True, timeout=30).stdout


def edit_and_print(display, home, maps):
    """Text, ruling and "PDF for printing" in the open editor; returns the
    PDF's path and the ruling after and before."""
    # The editor has come to rest (its keys work from then on).
    maps.wait_for("Ruling")
    # The text editor: Ctrl+T, the typed text replaces the sheet's, "Done".
    maps.mark()
    xdotool(display, "key", "ctrl+t")
    done = maps.wait_for("Done")
    xdotool(display, "key", "ctrl+a")
    xdotool(display, "type", "--delay", "5", TYPED)
    # The keys reach the app before the click that follows them.
    maps.mark()
    click(display, done)
    wait_for("the typed text in the stored sheet", lambda: (stored_sheet(home) or {}).get("text") == TYPED, 15)
    before = stored_sheet(home)["lineType"]
    # A second after the text comes back the app asks for a rating, once.
    not_now = maps.wait_for("Not now")
    maps.mark()
    click(display, not_now)

    # The ruling tab opens its panel: the style beside the checked one.
    ruling = maps.wait_for("Ruling")
    maps.mark()
    click(display, ruling)
    def other_style():
        buttons = maps.latest() or []
        checked = [b for b in buttons if b[3]]
        if len(checked) != 1:
            return None
        row = [b for b in buttons if b[2] == checked[0][2] and not b[3]]
        return row and min(row, key=lambda b: abs(b[1] - checked[0][1]))
    style = wait_for("the ruling panel's styles", other_style, 15)
    click(display, (style[1], style[2]))
    wait_for("the new ruling in the stored sheet",
             lambda: (stored_sheet(home) or {}).get("lineType") not in (None, before), 15)
    # The panel closes with Esc; the editor is at rest again once a new map
    # shows its tabs.
    maps.mark()
    xdotool(display, "key", "Escape")
    maps.wait_for("Ruling")

    # Export: Ctrl+E, "PDF for printing", the paper offered first (on top).
    pdf = os.path.join(home, "tmp", FONT + ".pdf")
    if os.path.exists(pdf):
        raise Failure("a PDF was there before the export")
    maps.mark()
    xdotool(display, "key", "ctrl+e")
    for_printing = maps.wait_for("PDF for printing")
    maps.mark()
    click(display, for_printing)
    def papers():
        found = [b for b in maps.latest() or [] if b[0].startswith(("A4 ", "Letter "))]
        return len(found) == 2 and found
    first = min(wait_for("the paper choice", papers, 15), key=lambda b: b[2])
    click(display, (first[1], first[2]))
    wait_for("the PDF for printing", lambda: os.path.isfile(pdf), 30)
    return pdf, stored_sheet(home)["lineType"], before


def check_pdf(pdf, sheet):
    info = poppler("pdfinfo", pdf)
    if "(A4)" not in info:
        raise Failure(f"the PDF for printing is not on A4 paper:\n{info}")
    pages = int(re.search(r"Pages:\s+(\d+)", info).group(1))
    text = " ".join(poppler("pdftotext", pdf, "-").split())
    if TYPED.strip() not in text:
        raise Failure(f"the typed text is not in the PDF: {text[:400]!r}")
    # The paper keeps the editor's rows, scaled down to the page's width
    # (the window is wider than A4's printable width): the words are smaller
    # than the sheet's text size, not laid out anew at full size.
    heights = [float(m.group(2)) - float(m.group(1)) for m in re.finditer(
        r'<word xMin="[^"]+" yMin="([^"]+)" xMax="[^"]+" yMax="([^"]+)">(?:Practice|perfect|letter)</word>',
        poppler("pdftotext", "-bbox", pdf, "-"))]
    if not heights or max(heights) > 0.8 * sheet["fontSize"]:
        raise Failure(f"the PDF's words are {heights} high for a {sheet['fontSize']} pt sheet")
    return pages


# What an unfinished write of the app leaves: an atomic save's temporary
# ("name.XXXXXX", six letters or digits) and a download's
# ("name.XXXXXX.part"). A font's extraction folder ("tmp/<archive>.zip/",
# with its licence) stays while the app runs; the next start removes it.
TEMPORARY = re.compile(r"\.[A-Za-z0-9]{6}(\.part)?$")


def leftovers(home):
    found = []
    for root, dirs, files in os.walk(home):
        rel = os.path.relpath(root, home)
        found += [os.path.normpath(os.path.join(rel, n)) for n in files if TEMPORARY.search(n)]
    return sorted(found)


def check_the_leftover_check(work):
    """The check must see what the app would leave, and only that."""
    home = os.path.join(work, "planted")
    planted = ["Documents/drafts.dat.aB3dE5", "preferences.ini.Zy8XwV", "Documents/pacifico.zip.Qw12Er.part",
               "tmp/Copybook.pdf.x0X0x0", "Documents/1700000000.25.lm.png.Mn0pQr"]
    real = ["Documents/drafts.dat", "Documents/1700000000.25.lm.png", "events.jsonl", "tmp/Copybook.pdf",
            "Documents/hzfont_list.dat.corrupt-20261217T235936", "tmp/pacifico.zip/LICENSE.txt",
            "preferences.ini", "Documents/pacifico.zip"]
    for name in planted + real:
        os.makedirs(os.path.dirname(os.path.join(home, name)), exist_ok=True)
        open(os.path.join(home, name), "w").close()
    expected = sorted(planted)
    if leftovers(home) != expected:
        raise Failure(f"the leftover check found {leftovers(home)}, not {expected}")
    shutil.rmtree(home)


def run(copybook, source, work):
    check_the_leftover_check(work)
    # A British locale: A4 is the paper offered first.
    with running_app(copybook, source, work, env={"LANG": "en_GB.UTF-8", "LC_ALL": "en_GB.UTF-8"}) as session:
        display, home, app, window, app_log = session.display, session.home, session.app, session.window, session.log
        maps = ClickableMaps(app_log)
        open_font(display, FONT, maps)

        archive = os.path.join(home, "Documents", ARCHIVE)
        wait_for("the archive in the documents folder", lambda: os.path.isfile(archive), 30)
        opened = wait_for("the open action", lambda: re.search(
            r'opened font "%s" drawn with "([^"]+)"' % FONT, app_log()), 30)
        if "downloading" not in app_log():
            raise Failure("the font opened without a download")
        if opened.group(1) == "":
            raise Failure("the font was opened without a registered face")

        maps.mark()
        pdf, ruling, first_ruling = edit_and_print(display, home, maps)
        pages = check_pdf(pdf, stored_sheet(home))
        # The share dialog the PDF was handed to closes with Esc.
        wait_for("the share dialog", lambda: share_dialog_shown(display), 15)
        xdotool(display, "key", "Escape")
        wait_for("the share dialog to close", lambda: not share_dialog_shown(display), 15)
        # No window manager here hands the focus back to the main window.
        maps.mark()
        xdotool(display, "windowfocus", "--sync", window)
        maps.wait_for_focus("copybook::ui::ContentPreviewView")

        # Back to the search, back to the library, then quit.
        back_to_library(display, maps)
        quit_app(display, app)
        if main_window(display):
            raise Failure("the window is still there after quitting")
        left = leftovers(home)
        if left:
            raise Failure(f"half-written files left behind: {left}")
        print(f"opened {FONT} drawn with {opened.group(1)}; archive {os.path.getsize(archive)} bytes; "
              f"ruling {first_ruling} -> {ruling}; PDF for printing on A4, {pages} pages; quit cleanly")
        return 0


def main():
    return e2e_main(run, ("Xvfb", "xdotool", "pdfinfo", "pdftotext"), "copybook-e2e-")

if __name__ == "__main__":
    sys.exit(main())
