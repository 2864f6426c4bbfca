"""The font server's tree served from inside an end-to-end test, which
decides how each archive is answered: whole (the default), failing (HTTP 503
with an error page), or held two thirds of the way until the test releases
it, so that the test can act while a font downloads without racing it."""

import http.server
import os
import subprocess
import sys
import threading


class FontServer:
    def __init__(self, source):
        tools = os.path.join(source, "tools", "fontserver")
        subprocess.run([sys.executable, os.path.join(tools, "build.py"), "--if-needed"], check=True,
                       stdout=subprocess.DEVNULL)
        self.root = os.path.join(tools, "www")
        self.modes = {}
        self.hits = {}
        self.held = threading.Event()
        self.gate = threading.Event()
        self.lock = threading.Lock()
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def log_message(self, *args):
                pass

            def do_GET(self):
                path = self.path.split("?")[0]
                with server.lock:
                    server.hits[path] = server.hits.get(path, 0) + 1
                    mode = server.modes.get(path, "whole")
                if mode == "fail":
                    page = b"<html><body>" + b"busy " * 4000 + b"</body></html>"
                    self.send_response(503)
                    self.send_header("Content-Type", "text/html")
                    self.send_header("Content-Length", str(len(page)))
                    self.end_headers()
                    self.wfile.write(page)
                    return
                name = os.path.basename(path)
                file = os.path.join(server.root, "en", name)
                if not path.startswith("/en/") or not name or not os.path.isfile(file):
                    self.send_error(404)
                    return
                with open(file, "rb") as f:
                    body = f.read()
                self.send_response(200)
                self.send_header("Content-Type", "application/zip")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                if mode == "hold":
                    cut = len(body) * 2 // 3
                    self.wfile.write(body[:cut])
                    self.wfile.flush()
                    server.held.set()
                    # Bounded, so that a test that fails leaves no thread behind.
                    server.gate.wait(120)
                    body = body[cut:]
                self.wfile.write(body)

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.httpd.daemon_threads = True
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.gate.set()
        self.httpd.shutdown()
        self.httpd.server_close()

    def answer(self, archive, mode):
        """`mode` is "whole", "fail" or "hold" for /en/ARCHIVE from now on."""
        with self.lock:
            self.modes["/en/" + archive] = mode
        if mode == "hold":
            self.held.clear()
            self.gate.clear()

    def hits_of(self, archive):
        with self.lock:
            return self.hits.get("/en/" + archive, 0)

    def release(self):
        self.gate.set()
