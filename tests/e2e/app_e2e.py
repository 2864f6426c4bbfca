#!/usr/bin/env python3
"""Drives the real copybook binary on a real X server with real key events.

On a fresh home it starts the app under Xvfb (the xcb platform), searches a
font that is not on disk, opens it (download from the local font server on
loopback, extraction, registration, the open action), goes back and quits
with Ctrl+Q. It checks that the archive landed, the font was opened with its
registered face, and the process ended cleanly with its window gone.

usage: app_e2e.py --copybook PATH --source DIR
"""

import argparse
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


def run(copybook, source, work):
    home = os.path.join(work, "home")
    os.makedirs(home)
    log_path = os.path.join(work, "app.log")
    processes = []
    try:
        xvfb, display = start_xvfb()
        processes.append(xvfb)
        server, port = start_font_server(source)
        processes.append(server)
        with open(os.path.join(home, "settings.ini"), "w") as f:
            f.write(f"[fonts]\nserverBase=http://127.0.0.1:{port}/\n")

        env = {**os.environ, "DISPLAY": display, "QT_QPA_PLATFORM": "xcb",
               "QT_LOGGING_RULES": "copybook.fonts.info=true\ncopybook.ui.info=true"}
        log = open(log_path, "w")
        app = subprocess.Popen([copybook, "--home", home], env=env, stdout=log, stderr=subprocess.STDOUT)
        processes.append(app)

        def app_log():
            with open(log_path) as f:
                return f.read()

        window = wait_for("the main window", lambda: main_window(display), 30)
        xdotool(display, "windowfocus", "--sync", window)

        # Search: Ctrl+F opens it with the field focused; Enter moves to the
        # first card; Enter on the card opens the font.
        xdotool(display, "key", "ctrl+f")
        time.sleep(0.5)
        xdotool(display, "type", "--delay", "40", FONT)
        time.sleep(0.3)
        xdotool(display, "key", "Return")
        time.sleep(0.3)
        xdotool(display, "key", "Return")

        archive = os.path.join(home, "Documents", ARCHIVE)
        wait_for("the archive in the documents folder", lambda: os.path.isfile(archive), 30)
        opened = wait_for("the open action", lambda: re.search(
            r'opened font "%s" drawn with "([^"]+)"' % FONT, app_log()), 30)
        if "downloading" not in app_log():
            raise Failure("the font opened without a download")
        if opened.group(1) == "":
            raise Failure("the font was opened without a registered face")

        # Back to the search, back to the library, then quit.
        xdotool(display, "key", "Escape")
        time.sleep(0.5)
        xdotool(display, "key", "Escape")
        time.sleep(0.5)
        xdotool(display, "key", "ctrl+q")
        try:
            code = app.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("the app did not quit on Ctrl+Q")
        if code != 0:
            raise Failure(f"the app ended with status {code}")
        if main_window(display):
            raise Failure("the window is still there after quitting")
        leftovers = [n for n in os.listdir(os.path.join(home, "Documents"))
                     if n.endswith((".part", ".tmp")) or n.startswith(".")]
        if leftovers:
            raise Failure(f"half-written files left behind: {leftovers}")
        print(f"opened {FONT} drawn with {opened.group(1)}; archive {os.path.getsize(archive)} bytes; quit cleanly")
        return 0
    except Failure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        if os.path.exists(log_path):
            with open(log_path) as f:
                sys.stderr.write("--- app log ---\n" + f.read())
        return 1
    finally:
        for p in reversed(processes):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--copybook", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"FAIL: {tool} is missing (scripts/setup installs it)", file=sys.stderr)
            return 1
    with tempfile.TemporaryDirectory(prefix="copybook-e2e-") as work:
        return run(args.copybook, args.source, work)


if __name__ == "__main__":
    sys.exit(main())
